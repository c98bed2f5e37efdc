// The hair salon's picture: where the mermaid's head sits and where her hair grows. The salon's
// art draws her around `kSalonHead`, and its layout file ("HairSalonConfig.plist") places the
// character parts and several hundred strand roots on that same head.
#pragma once

#include <string>
#include <vector>

#include "mermaid.h"
#include "stage.h"

namespace assets {

// Her head on the screen (cairo pixels, y down): the face centred at (384, 610) from the bottom.
inline constexpr Head kSalonHead{384, kScreenHeight - 610, 150};

// The strand images: one strand hanging down from its root, always this tall (the cutting tools
// measure a cut against it) and this wide.
inline constexpr int kStrandWidth = 44;
inline constexpr int kStrandHeight = 360;

// A character part of the salon, its key in the layout file and where the game places it
// (its position in the character layer, which the game squashes by 0.8).
struct SalonPart {
  const char* key;
  const char* image;
  int width;
  int height;
  Point layer;  // y up
};
const std::vector<SalonPart>& salonParts();

// The strand roots where the strands must appear on the screen (y up), front and back. The front
// roots run along the hairline, left to right in rows from the face outwards; the back roots cover
// the scalp behind them the same way.
std::vector<Point> frontHairRoots();
std::vector<Point> backHairRoots();

// The layout file, with the roots written so that the salon's own tall-screen corrections move
// them back onto the head.
std::string hairSalonConfigPlist();

}  // namespace assets
