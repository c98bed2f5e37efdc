// A generated image as the game places it in a layer (position, anchor point, sprite scale 1),
// read back pixel by pixel in the layer's own units (y up), to check that parts meant to line up
// do.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "asset_reading.h"

namespace asset_test {

struct PlacedImage {
  Image image;
  double x = 0, y = 0;
  double anchorX = 0.5, anchorY = 0.5;

  double left() const { return x - anchorX * image.width; }
  double bottom() const { return y - anchorY * image.height; }

  // The alpha of the pixel under a point of the layer; 0 off the image.
  int alphaAt(double layerX, double layerY) const {
    int u = static_cast<int>(std::floor(layerX - left()));
    int v = static_cast<int>(std::floor(bottom() + image.height - layerY));
    if (u < 0 || v < 0 || u >= image.width || v >= image.height) return 0;
    return image.alphaAt(u, v);
  }

  // The most opaque pixel within `radius` of a point of the layer.
  int alphaNear(double layerX, double layerY, double radius) const {
    int most = 0;
    for (double dy = -radius; dy <= radius; dy += 1) {
      for (double dx = -radius; dx <= radius; dx += 1) {
        if (dx * dx + dy * dy <= radius * radius) {
          most = std::max(most, alphaAt(layerX + dx, layerY + dy));
        }
      }
    }
    return most;
  }
};

inline std::optional<PlacedImage> placed(const std::string& name, double x, double y,
                                         double anchorX = 0.5, double anchorY = 0.5) {
  std::optional<Image> image = decodePng(assetFolder() / name);
  if (!image) return std::nullopt;
  return PlacedImage{std::move(*image), x, y, anchorX, anchorY};
}

}  // namespace asset_test
