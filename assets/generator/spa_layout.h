// The spa's stage: where the game puts the parts of the face, the tools and the probes it tests
// against, and where the art draws her head so that those parts line up. The positions are the
// spa layer's (design units, y up); the layer is squashed to 0.8 about the screen centre.
#pragma once

#include <array>
#include <vector>

#include "mermaid.h"
#include "stage.h"

namespace assets {

// Her face in the spa: the eyes land on the game's eye sockets at (292, 601) and (468, 601).
inline constexpr double kSpaHeadSize = 228;
inline constexpr Head kSpaHead{380, onScreen(380, 601, squash::spa).y - kEye.y * kSpaHeadSize,
                               kSpaHeadSize};

// A point of her face, in head units, on the screen (cairo pixels, y down).
Point spaFacePoint(double hx, double hy);
// The spa layer position that shows at a screen point.
Point spaLayerPoint(Point screen);

Placement inSpa(double x, double y);

// A sprite the game places on the face.
struct SpaPart {
  const char* image;
  Point at;
  int z = 1;
};
// The body layer in the order it is built (the pimples and stray brow hairs follow it, at z 6
// and 2).
const std::vector<SpaPart>& spaBodyLayer();
// What the spa layer draws over the face snapshot: the hair, the open lashes, the closed lids.
const std::vector<SpaPart>& spaOverFace();
// The two masks and the spray's invisible anchor, under the snapshot.
const std::vector<SpaPart>& spaMaskOverlays();
Point spaPartAt(const char* image);

inline constexpr std::array<Point, 8> kSpaPimples = {
    {{270, 709}, {386, 740}, {485, 728}, {385, 610}, {269, 538}, {326, 442}, {415, 423},
     {468, 508}}};
// The stray brow hairs: the left brow's four, then the right's.
inline constexpr std::array<Point, 8> kSpaBrowHairs = {
    {{316, 665}, {271, 675}, {260, 667}, {310, 652}, {445, 669}, {448, 655}, {497, 662},
     {486, 676}}};
inline constexpr std::array<Point, 24> kSpaCheckPoints = {
    {{369, 729}, {263, 711}, {280, 736}, {321, 754}, {410, 773}, {469, 746}, {495, 708},
     {432, 682}, {365, 683}, {375, 621}, {382, 550}, {313, 525}, {245, 538}, {272, 495},
     {299, 465}, {326, 417}, {394, 401}, {428, 414}, {458, 454}, {485, 505}, {455, 531},
     {493, 538}, {517, 557}, {378, 430}}};
inline constexpr std::array<Point, 38> kSpaWaterDrops = {
    {{245, 694}, {256, 713}, {279, 731}, {303, 745}, {349, 750}, {394, 750}, {456, 748},
     {491, 728}, {500, 703}, {450, 694}, {441, 703}, {402, 710}, {360, 710}, {328, 710},
     {324, 682}, {392, 681}, {359, 665}, {402, 654}, {370, 600}, {389, 618}, {361, 572},
     {393, 567}, {358, 540}, {290, 526}, {248, 519}, {402, 538}, {475, 538}, {520, 538},
     {502, 495}, {458, 499}, {333, 502}, {289, 499}, {277, 478}, {312, 449}, {348, 430},
     {407, 421}, {457, 441}, {461, 483}}};

// Where the tools lie once laid on the face: the cucumbers over each eye, the cream patches
// under them, the nose strip on the nose (each with its sprite's anchor).
inline constexpr Point kCucumberOnLeftEye{286, 522};
inline constexpr Point kCucumberOnRightEye{474, 522};
inline constexpr Point kCreamUnderLeftEye{285, 525};
inline constexpr Point kCreamUnderRightEye{473, 524};
inline constexpr Point kNoseStripOnNose{378, 502};

// A tool of the six panel pages.
struct SpaTool {
  int number;
  int page;
  const char* icon;
  Point iconAt;          // in its page layer, on the tall screen
  const char* sprite;    // the sprite that follows the finger; nullptr for the decorations
  Point anchor;          // the sprite's anchor point, which the finger holds
  Point work;            // its working end (a brush's tip, a shower's head), from the finger
};
const std::vector<SpaTool>& spaTools();

}  // namespace assets
