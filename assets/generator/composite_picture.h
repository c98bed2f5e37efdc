// A review picture put together from the generated images the way the game shows them: each
// sprite at its layer position, through its layer's squash, its own scale, rotation and tint.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "palette.h"
#include "stage.h"

namespace assets {

// One sprite as the game shows it: its image, its layer position and the scales between.
struct Sprite {
  std::string image;
  double x, y;
  double layerScaleY = 1;
  double scaleX = 1, scaleY = 1;
  double anchorX = 0.5, anchorY = 0.5;
  double rotation = 0;  // degrees, clockwise
  Color tint = palette::white;
  double opacity = 1;
  // Stamps its alpha out of what is below instead of drawing (the spa's erasing dot).
  bool erases = false;
};

// A rectangle of a layer (lower-left corner, y up), outlined for review: a probe's hit area.
struct Outline {
  double x, y, width, height;
  double layerScaleY = 1;
  Color color = palette::berry;
};

class CompositePicture {
 public:
  // A picture of the screen (see stage.h) by default.
  CompositePicture(std::filesystem::path assetFolder, int width = static_cast<int>(kScreenWidth),
                   int height = kPicturePixels);
  ~CompositePicture();
  CompositePicture(const CompositePicture&) = delete;
  CompositePicture& operator=(const CompositePicture&) = delete;

  void fill(Color color);
  void draw(const Sprite& sprite);
  void draw(const std::vector<Sprite>& sprites);
  void outline(const Outline& box);
  // Draws another picture (a render texture of the game) as a full-screen sprite of a layer.
  void draw(const CompositePicture& picture, double layerScaleY);
  int height() const;
  // On a sheet of several screens: what is drawn next shows the screen's rows from `firstRow`
  // on, `rows` of them, with its top-left corner at (x, y) of the sheet.
  void window(double x, double y, double firstRow = 0, double rows = kPictureHeight);

  // The size of an image of the asset folder; 0 by 0 when it cannot be read.
  Point imageSize(const std::string& image) const;

  bool write(const std::filesystem::path& file) const;
  // Writes the rectangle (x, y, w, h) of the picture magnified `zoom` times, pixel for pixel.
  bool writeMagnified(const std::filesystem::path& file, double x, double y, double w, double h,
                      double zoom) const;

 private:
  // The image, read once; nothing when it cannot be read.
  cairo_surface_t* load(const std::string& image) const;
  void setSource(Color color);

  std::filesystem::path assetFolder_;
  mutable std::map<std::string, cairo_surface_t*> images_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
  double originX_ = 0;
  double originY_ = 0;
};

// A sheet of `count` strips of the screen, one under the other, each its rows from `firstRow`,
// `rows` of them (a level's panel pages); `draw` draws strip 1 to `count`.
bool writeStrips(const std::filesystem::path& assetFolder, const std::filesystem::path& file,
                 int count, double firstRow, double rows,
                 const std::function<void(CompositePicture&, int strip)>& draw);

}  // namespace assets
