/*
 * Paints sprites, outlines and whole pictures onto one cairo surface, turning layer positions into
 * pixels through onScreen and the current window's origin. Images are read from the asset folder
 * on first use and kept, with their tinted copies, in a map the picture owns until it is
 * destroyed. Calling window moves the origin and the clip for everything drawn afterwards, which
 * is how writeStrips lays several views on one sheet.
 */
#include "composite_picture.h"

#include <cmath>
#include <cstdio>

namespace assets {

namespace fs = std::filesystem;

namespace {

// The game's tint multiplies the texture's colour.
cairo_surface_t* tinted(cairo_surface_t* image, Color tint) {
  int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(out);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
  cairo_set_source_rgb(cr, tint.r, tint.g, tint.b);
  cairo_paint(cr);
  // The opaque tint also coloured the transparent pixels, so this step cuts the result back to the
  // image's own alpha.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return out;
}

}  // namespace

// The members are initialised in the order they are declared, so surface_ exists before cr_ is
// created on it.
CompositePicture::CompositePicture(fs::path assetFolder, int width, int height)
    : assetFolder_(std::move(assetFolder)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

CompositePicture::~CompositePicture() {
  for (auto& [name, image] : images_) {
    // Images that failed to load are kept as null entries.
    if (image) cairo_surface_destroy(image);
  }
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void CompositePicture::window(double x, double y, double firstRow, double rows) {
  originX_ = x;
  // Puts screen row firstRow at sheet row y: with y 300 and firstRow 100 the origin is 200, so row
  // 100 lands at 300.
  originY_ = y - firstRow;
  // Clips only ever intersect, so without the reset a second window would be cut down to its
  // overlap with the first.
  cairo_reset_clip(cr_);
  cairo_rectangle(cr_, x, y, kScreenWidth, rows);
  cairo_clip(cr_);
}

void CompositePicture::fill(Color color) {
  cairo_save(cr_);
  setSource(color);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void CompositePicture::setSource(Color color) {
  cairo_set_source_rgba(cr_, color.r, color.g, color.b, color.a);
}

// The map keeps ownership, so callers must not destroy what they get. A failure is remembered as
// null, so a missing image is reported once and then skipped quietly.
cairo_surface_t* CompositePicture::load(const std::string& image) const {
  auto known = images_.find(image);
  if (known != images_.end()) return known->second;
  cairo_surface_t* surface = cairo_image_surface_create_from_png((assetFolder_ / image).c_str());
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "shellora-assets: the composite misses \"%s\"\n", image.c_str());
    cairo_surface_destroy(surface);
    surface = nullptr;
  }
  return images_[image] = surface;
}

Point CompositePicture::imageSize(const std::string& image) const {
  cairo_surface_t* surface = load(image);
  if (!surface) return {};
  return {static_cast<double>(cairo_image_surface_get_width(surface)),
          static_cast<double>(cairo_image_surface_get_height(surface))};
}

void CompositePicture::draw(const Sprite& sprite) {
  cairo_surface_t* image = load(sprite.image);
  if (!image) return;
  if (sprite.tint.r < 1 || sprite.tint.g < 1 || sprite.tint.b < 1) {
    // several hundred strands share a few tints, so each tinted image is made once
    char key[64];
    std::snprintf(key, sizeof key, "#%.3f,%.3f,%.3f", sprite.tint.r, sprite.tint.g, sprite.tint.b);
    // The key joins the image name and the tint to three decimals, so tints that round alike share
    // one copy. A new key starts as null, which triggers the tinting below.
    cairo_surface_t*& coloured = images_[sprite.image + key];
    if (!coloured) coloured = tinted(image, sprite.tint);
    image = coloured;
  }
  double w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  Point at = onScreen(sprite.x, sprite.y, sprite.layerScaleY);
  cairo_save(cr_);
  // Cairo applies the last transform to the image first: the anchor moves to the origin, then come
  // the sprite's scale, its rotation, the layer's squash and the final position. Squashing after
  // the rotation makes a turned sprite shear as its layer does.
  cairo_translate(cr_, originX_ + at.x, originY_ + at.y);
  cairo_scale(cr_, 1, onScreenPerPixel(sprite.layerScaleY));
  cairo_rotate(cr_, sprite.rotation * M_PI / 180);
  cairo_scale(cr_, sprite.scaleX, sprite.scaleY);
  // anchorY counts up from the bottom while image rows count down, hence 1 - anchorY: for a height
  // of 100 and an anchorY of 0.25, the anchor is 75 rows below the top.
  cairo_translate(cr_, -sprite.anchorX * w, -(1 - sprite.anchorY) * h);
  // Removes what lies below in proportion to the sprite's alpha times its opacity; the restore at
  // the end brings back normal drawing.
  if (sprite.erases) cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source_surface(cr_, image, 0, 0);
  cairo_paint_with_alpha(cr_, sprite.opacity);
  cairo_restore(cr_);
}

void CompositePicture::draw(const std::vector<Sprite>& sprites) {
  for (const Sprite& sprite : sprites) draw(sprite);
}

void CompositePicture::outline(const Outline& box) {
  // Layer y points up, so the box's top edge, y + height, gives the upper-left corner cairo's
  // rectangle starts from.
  Point corner = onScreen(box.x, box.y + box.height, box.layerScaleY);
  cairo_save(cr_);
  cairo_rectangle(cr_, originX_ + corner.x, originY_ + corner.y, box.width,
                  box.height * onScreenPerPixel(box.layerScaleY));
  setSource(box.color);
  cairo_set_line_width(cr_, 2);
  cairo_stroke(cr_);
  cairo_restore(cr_);
}

void CompositePicture::draw(const CompositePicture& picture, double layerScaleY) {
  cairo_save(cr_);
  Point top = onScreen(0, kScreenHeight, layerScaleY);
  cairo_translate(cr_, originX_ + top.x, originY_ + top.y);
  // Stretches the picture's rows, however many it has, over the full kScreenHeight of the layer
  // before the squash; its width is left as it is.
  cairo_scale(cr_, 1, onScreenPerPixel(layerScaleY) * kScreenHeight / picture.height());
  cairo_set_source_surface(cr_, picture.surface_, 0, 0);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

int CompositePicture::height() const { return cairo_image_surface_get_height(surface_); }

bool CompositePicture::write(const fs::path& file) const {
  cairo_surface_flush(surface_);
  return cairo_surface_write_to_png(surface_, file.c_str()) == CAIRO_STATUS_SUCCESS;
}

bool CompositePicture::writeMagnified(const fs::path& file, double x, double y, double w,
                                      double h, double zoom) const {
  cairo_surface_flush(surface_);
  // A fractional size is cut down to whole pixels. The format has no alpha, so transparent parts
  // come out over black.
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w * zoom),
                                                    static_cast<int>(h * zoom));
  cairo_t* cr = cairo_create(out);
  cairo_scale(cr, zoom, zoom);
  cairo_set_source_surface(cr, surface_, -x, -y);
  // The filter belongs to the source pattern, so it must be set after the source; nearest keeps
  // each pixel a hard-edged block.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_destroy(cr);
  bool written = cairo_surface_write_to_png(out, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(out);
  return written;
}

bool writeStrips(const fs::path& assetFolder, const fs::path& file, int count, double firstRow,
                 double rows, const std::function<void(CompositePicture&, int strip)>& draw) {
  // Rounds up so that a fractional last row still fits: 3 strips of 100.5 rows need 302. One
  // picture serves all strips, so they share its loaded images.
  CompositePicture picture(assetFolder, static_cast<int>(kScreenWidth),
                           static_cast<int>(std::ceil(count * rows)));
  for (int strip = 1; strip <= count; ++strip) {
    picture.window(0, (strip - 1) * rows, firstRow, rows);
    draw(picture, strip);
  }
  return picture.write(file);
}

}  // namespace assets
