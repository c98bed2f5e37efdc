// The spa's pictures against the positions the level places them at: the face's parts line up,
// what the game lays on the face lands on her skin, the tools' working ends are where the game
// probes, and the probes are generous enough for a child's finger.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "placed_image.h"

namespace {

using namespace asset_test;

// Serves as a position in the layer, with y growing upward, as an offset from the finger, and as
// an anchor, where 0 to 1 spans the picture's width or height.
struct Point {
  double x, y;
};

const std::vector<Point> kPimples = {{270, 709}, {386, 740}, {485, 728}, {385, 610},
                                     {269, 538}, {326, 442}, {415, 423}, {468, 508}};
const std::vector<Point> kBrowHairs = {{316, 665}, {271, 675}, {260, 667}, {310, 652},
                                       {445, 669}, {448, 655}, {497, 662}, {486, 676}};
const std::vector<Point> kCheckPoints = {
    {369, 729}, {263, 711}, {280, 736}, {321, 754}, {410, 773}, {469, 746}, {495, 708},
    {432, 682}, {365, 683}, {375, 621}, {382, 550}, {313, 525}, {245, 538}, {272, 495},
    {299, 465}, {326, 417}, {394, 401}, {428, 414}, {458, 454}, {485, 505}, {455, 531},
    {493, 538}, {517, 557}, {378, 430}};
const std::vector<Point> kWaterDrops = {
    {245, 694}, {256, 713}, {279, 731}, {303, 745}, {349, 750}, {394, 750}, {456, 748},
    {491, 728}, {500, 703}, {450, 694}, {441, 703}, {402, 710}, {360, 710}, {328, 710},
    {324, 682}, {392, 681}, {359, 665}, {402, 654}, {370, 600}, {389, 618}, {361, 572},
    {393, 567}, {358, 540}, {290, 526}, {248, 519}, {402, 538}, {475, 538}, {520, 538},
    {502, 495}, {458, 499}, {333, 502}, {289, 499}, {277, 478}, {312, 449}, {348, 430},
    {407, 421}, {457, 441}, {461, 483}};

// A missing picture is recorded as a failure but does not stop the test: the caller gets an empty
// PlacedImage and its checks still run. ASSERT_TRUE cannot be used here, as it needs a function
// that returns void.
PlacedImage mustPlace(const std::string& name, double x, double y, double anchorX = 0.5,
                      double anchorY = 0.5) {
  std::optional<PlacedImage> image = placed(name, x, y, anchorX, anchorY);
  EXPECT_TRUE(image) << name;
  return image ? *image : PlacedImage{};
}

// Gives the width unless `height` is true. An unreadable picture fails the test and counts as 0,
// which shrinks the boxes built from it.
double sizeOf(const std::string& name, bool height = false) {
  std::optional<Image> image = decodePng(assetFolder() / name);
  EXPECT_TRUE(image) << name;
  return image ? (height ? image->height : image->width) : 0;
}

// Three layers must agree at each eye: the face has a fully clear hole where the white and the
// eyeball are fully opaque. Exact 0 and 255 leave no room for a soft edge at the sampled points.
TEST(SpaArt, EyesShowThroughTheFaceIntoTheirSockets) {
  PlacedImage face = mustPlace("phase5_face.png", 379, 510);
  struct Eye {
    const char* back;
    Point backAt;
    const char* ball;
    Point ballAt;
  };
  const Eye eyes[] = {{"phase5_eyeBack_L.png", {293, 601}, "Phase5_Eyeball_left.png", {292, 601}},
                      {"phase5_eyeBack_R.png", {465, 601}, "Phase5_Eyeball_right.png", {468, 601}}};
  for (const Eye& eye : eyes) {
    PlacedImage back = mustPlace(eye.back, eye.backAt.x, eye.backAt.y);
    PlacedImage ball = mustPlace(eye.ball, eye.ballAt.x, eye.ballAt.y);
    for (double dx : {-14.0, 0.0, 14.0}) {
      double x = eye.ballAt.x + dx, y = eye.ballAt.y;
      EXPECT_EQ(face.alphaAt(x, y), 0) << eye.ball << ": the face covers the eye at " << x;
      EXPECT_EQ(back.alphaAt(x, y), 255) << eye.back << " has no white at " << x;
      EXPECT_EQ(ball.alphaAt(x, y), 255) << eye.ball << " is not in its socket at " << x;
    }
  }
}

TEST(SpaArt, WhatTheGamePutsOnTheFaceLandsOnHerSkinUnderBothMasks) {
  PlacedImage face = mustPlace("phase5_face.png", 379, 510);
  PlacedImage clay = mustPlace("Phase5_dirty_mask.png", 375, 587);
  PlacedImage dots = mustPlace("Phase5_face_dot_mask.png", 382, 607);
  struct Set {
    const char* name;
    const std::vector<Point>& points;
    // Only the check points must also lie under both masks; the other sets need skin alone.
    bool underTheMasks;
  };
  const Set sets[] = {{"pimple", kPimples, false},
                      {"brow hair", kBrowHairs, false},
                      {"water drop", kWaterDrops, false},
                      {"check point", kCheckPoints, true}};
  for (const Set& set : sets) {
    for (std::size_t i = 0; i < set.points.size(); ++i) {
      Point p = set.points[i];
      EXPECT_GT(face.alphaAt(p.x, p.y), 0) << set.name << " " << i + 1 << " is off her skin";
      if (!set.underTheMasks) continue;
      EXPECT_GT(clay.alphaAt(p.x, p.y), 0) << "the clay mask leaves " << set.name << " " << i + 1;
      EXPECT_GT(dots.alphaAt(p.x, p.y), 0) << "the dot mask leaves " << set.name << " " << i + 1;
    }
  }
}

// Each held tool's anchor is the finger; the game tests (or emits particles) at a fixed offset
// from it, and the drawn tool must have its business end there.
TEST(SpaArt, HeldToolsHaveTheirWorkingEndWhereTheGameProbes) {
  // `anchor` is a fraction of the picture, while `work` is the probe's offset from the finger in
  // layer units, negative x to the left and positive y upward.
  struct Tool {
    const char* image;
    Point anchor;
    Point work;
  };
  const Tool tools[] = {
      {"Phase5_dirty_mask_brush.png", {0.8, 0}, {-55, 154}},
      {"Phase5_face_dot_brush.png", {0.8, 0}, {-30, 125}},
      {"Phase5_shower.png", {0.8, 0}, {-60, 165}},
      {"Phase5_moving_pimple_remover.png", {0.5, 0}, {-35, 195}},
      {"Phase5_cotton_use.png", {0.5, 0}, {-20, 188}},
      {"Phase5_eye_brow_animation_1.png", {0.2, 0}, {120, 80}},
      {"Phase5_eye_brow_animation_2.png", {0.2, 0}, {120, 80}},
      {"Phase5_steamer.png", {0.5, 0}, {0, 246}},
      {"Phase5_spary_bottle.png", {0.5, 0}, {35, 172}},
      {"Phase5_glow_bottle_sponge.png", {0.5, 0}, {0, 31}},
      {"Phase5_shiner_bottle_sponge.png", {0.5, 0}, {0, 65}},
  };
  // Any finger position would do, since the picture and its probe move together. For the shower
  // the probe falls at (384 - 60, 512 + 165) = (324, 677).
  const Point finger{384, 512};
  for (const Tool& tool : tools) {
    PlacedImage sprite = mustPlace(tool.image, finger.x, finger.y, tool.anchor.x, tool.anchor.y);
    EXPECT_GT(sprite.alphaNear(finger.x + tool.work.x, finger.y + tool.work.y, 9), 128)
        << tool.image << " has nothing at its working end";
  }
  // The spray's mist is a child of the bottle at (100, 167) from its lower-left corner.
  PlacedImage spray = mustPlace("Phase5_spary_bottle.png", 0, 0, 0, 0);
  EXPECT_GT(spray.alphaNear(100, 167, 9), 128) << "no nozzle where the mist comes out";
}

// The darkest point of a picture's opaque part nearest to `side` (-1 left, 1 right), in layer units.
Point mostOpaque(const PlacedImage& image, int side) {
  // Scans one half of the picture from its top row down and keeps the first pixel with the highest
  // alpha, as the strict comparison ignores later ties. If that half has no pixels, the image's
  // own x and y come back.
  Point best{image.x, image.y};
  int most = -1;
  for (int v = 0; v < image.image.height; ++v) {
    for (int u = 0; u < image.image.width; ++u) {
      if ((u < image.image.width / 2) != (side < 0)) continue;
      int alpha = image.image.alphaAt(u, v);
      if (alpha > most) {
        most = alpha;
        // Rows count down from the top while layer y grows upward, hence the flip; the halves aim
        // at the pixel's centre. In a picture 100 high, row 0 becomes bottom + 99.5.
        best = {image.left() + u + 0.5, image.bottom() + image.image.height - v - 0.5};
      }
    }
  }
  return best;
}

TEST(SpaArt, ToolsLaidOnTheFaceCoverWhatTheyTreat) {
  struct Laid {
    const char* image;
    Point at;
    Point anchor;
    Point target;
  };
  PlacedImage circles = mustPlace("phase5_eye_blackag.png", 377, 572);
  PlacedImage nose = mustPlace("phase5_nose_dirty_mask.png", 378, 537);
  // An anchor y of -0.2 lies below the picture, so its lower edge starts a fifth of its height
  // above the given position. The left cucumber is listed over both eyes and so must fit either.
  const Laid laid[] = {
      {"Phase5_cucumber_left.png", {286, 522}, {0.5, 0}, {292, 601}},
      {"Phase5_cucumber_right.png", {474, 522}, {0.5, 0}, {468, 601}},
      {"Phase5_cucumber_left.png", {474, 522}, {0.5, 0}, {468, 601}},
      {"Phase5_Eyecream_left.png", {285, 525}, {0.5, -0.2}, mostOpaque(circles, -1)},
      {"Phase5_Eyecream_Right.png", {473, 524}, {0.5, -0.2}, mostOpaque(circles, 1)},
      {"Phase5_nose_mask_on_face.png", {378, 502}, {0.5, -0.2}, mostOpaque(nose, -1)},
      {"Phase5_nose_mask_on_face.png", {378, 502}, {0.5, -0.2}, mostOpaque(nose, 1)},
  };
  for (const Laid& item : laid) {
    PlacedImage sprite = mustPlace(item.image, item.at.x, item.at.y, item.anchor.x, item.anchor.y);
    EXPECT_GT(sprite.alphaAt(item.target.x, item.target.y), 128)
        << item.image << " laid at " << item.at.x << " misses " << item.target.x << ","
        << item.target.y;
  }
  // a cucumber covers the whole eye, from corner to corner
  PlacedImage cucumber = mustPlace("Phase5_cucumber_left.png", 286, 522, 0.5, 0);
  for (double dx : {-48.0, 48.0}) EXPECT_GT(cucumber.alphaAt(292 + dx, 601), 128) << dx;
}

// The points are the boxes' centres. Boxes that only share an edge do not meet: widths of 20 and
// 10 need centres less than 15 apart.
bool boxesMeet(Point a, double aw, double ah, Point b, double bw, double bh) {
  return std::abs(a.x - b.x) < (aw + bw) / 2 && std::abs(a.y - b.y) < (ah + bh) / 2;
}

// Sweeps of the brush tip left and right across the face, `rows` apart, sampled at every 8
// points as touch events arrive.
std::vector<Point> sweeps(const std::vector<double>& rows, double from, double to) {
  std::vector<Point> tips;
  for (double row : rows) {
    for (double x = from; x <= to; x += 8) tips.push_back({x, row});
  }
  return tips;
}

TEST(SpaArt, ThreeSweepsOfTheBrushCoverEveryCheckPoint) {
  // Tip and check point use the same box, so a hit needs the distance on each axis to be under one
  // whole box side. The tightest is check point 12 at (313, 525), 60 below the row at 585, so the
  // picture must be more than 60 high.
  double probe = sizeOf("pimplyeDumy.png"), probeHeight = sizeOf("pimplyeDumy.png", true);
  std::vector<Point> tips = sweeps({720, 585, 450}, 225, 540);
  for (std::size_t i = 0; i < kCheckPoints.size(); ++i) {
    bool covered = false;
    for (Point tip : tips) {
      covered = covered || boxesMeet(tip, probe, probeHeight, kCheckPoints[i], probe, probeHeight);
    }
    EXPECT_TRUE(covered) << "check point " << i + 1 << " is missed by three sweeps";
  }
}

TEST(SpaArt, ThePimpleProbeTakesAPimpleTheFingerIsNear) {
  double probe = sizeOf("pimplyeDumy2.png") * 0.1;
  double w = sizeOf("phase5_pimple.png"), h = sizeOf("phase5_pimple.png", true);
  for (Point pimple : kPimples) {
    // Each miss is about 24 units long: sideways, downward and diagonal (17 and 17 give 24.04).
    // The sideways one passes only if the probe and pimple widths together exceed 48, and the
    // downward one likewise for the heights.
    for (Point miss : {Point{24, 0}, Point{0, -24}, Point{-17, 17}}) {
      Point tip{pimple.x + miss.x, pimple.y + miss.y};
      EXPECT_TRUE(boxesMeet(tip, probe, probe, pimple, w, h))
          << "a tip " << miss.x << "," << miss.y << " off the pimple at " << pimple.x << " misses";
    }
  }
}

TEST(SpaArt, TowelsWipeEveryDropInAFewRubs) {
  double w = sizeOf("phase4_Water_Drop_animation.png");
  double h = sizeOf("phase4_Water_Drop_animation.png", true);
  struct Towel {
    const char* name;
    double width, height;
    std::vector<double> rows;  // where the middle of its rectangle passes
  };
  // Whether the rows are close enough depends on the drop's height. For the big towel, drop 25 at
  // y 519 is 69 from the row at 450, so 100 plus that height must exceed 138; for the small one,
  // drop 38 at y 483 is 52 from the row at 535, so 35 plus it must exceed 104.
  const Towel towels[] = {{"the big towel rectangle", 50, 100, {450, 590, 730}},
                          {"the small towel rectangle", 35, 35, {430, 535, 640, 740}}};
  for (const Towel& towel : towels) {
    for (std::size_t i = 0; i < kWaterDrops.size(); ++i) {
      bool wiped = false;
      for (double row : towel.rows) {
        // `!wiped` does more than save time: `wiped` is assigned, not accumulated, so without the
        // check a later step or row would overwrite a hit with a miss.
        for (double x = 200; x <= 540 && !wiped; x += 8) {
          // the rectangle's lower-left corner is the finger plus (0, 50)
          Point middle{x + towel.width / 2, row};
          wiped = boxesMeet(middle, towel.width, towel.height, kWaterDrops[i], w, h);
        }
      }
      EXPECT_TRUE(wiped) << towel.name << " misses drop " << i + 1;
    }
  }
}

// The snapshot's alpha is multiplied by one minus the dot's alpha at every stamp, one stamp per
// point of the stroke: the stroke must come out erased in the middle, untouched beyond the dot,
// and feathered in between.
TEST(SpaArt, TheEraserDotPaintsASoftStroke) {
  std::optional<Image> dot = decodePng(assetFolder() / "White_Dot.png");
  ASSERT_TRUE(dot);
  const int length = 200;
  std::vector<double> left(dot->height, 1.0);  // what is left across the stroke's middle
  for (int stamp = 0; stamp < length; ++stamp) {
    // The stroke is watched at one fixed place, so each stamp brings another column of the dot
    // over it, and stamps too far away are skipped. A dot 64 wide would give u from -68 to 131, of
    // which 0 to 63 count.
    int u = dot->width / 2 + stamp - length / 2;
    if (u < 0 || u >= dot->width) continue;
    // Erasing compounds: an alpha of 51 takes a fifth each time, so 5 stamps leave about 0.33 and
    // 10 about 0.11.
    for (int v = 0; v < dot->height; ++v) left[v] *= 1 - dot->alphaAt(u, v) / 255.0;
  }
  EXPECT_LT(left[dot->height / 2], 0.05) << "the stroke's middle is not erased";
  // Holds only when the whole top row has alpha 0, as even one alpha of 1 would leave 254/255.
  EXPECT_DOUBLE_EQ(left[0], 1.0) << "the dot's rim is not clear";
  int feathered = 0;
  // Adds 1 for each partly erased row. Both edges of the stroke are counted together, so 8 can be
  // 4 on each side.
  for (double remaining : left) feathered += remaining > 0.15 && remaining < 0.85;
  EXPECT_GE(feathered, 8) << "the stroke's edge is hard";
}

}  // namespace
