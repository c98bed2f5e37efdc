#include "hair_salon_layout.h"

#include <algorithm>
#include <cmath>

#include "plist.h"
#include "rng.h"

namespace assets {

namespace {

// A point of her head (head units, y down) in the salon's layer (y up).
Point headPointUp(double hx, double hy) {
  return inLayerAt({kSalonHead.cx + hx * kSalonHead.u, kSalonHead.cy + hy * kSalonHead.u}, 1);
}

// ... and back.
Point headUnits(Point layerPoint) {
  Point screen = onScreen(layerPoint.x, layerPoint.y, 1);
  return {(screen.x - kSalonHead.cx) / kSalonHead.u, (screen.y - kSalonHead.cy) / kSalonHead.u};
}

// The character layer position whose squashed image lands on a point of the salon's layer.
Point inCharacterLayer(Point layerPoint) {
  return inLayerAt(onScreen(layerPoint.x, layerPoint.y, 1), squash::hairCharacter);
}

SalonPart part(const char* key, const char* image, int width, int height, double hx, double hy) {
  return {key, image, width, height, inCharacterLayer(headPointUp(hx, hy))};
}

// How far out her head reaches at the height `hy` (head units, y down): the rounded crown above
// her forehead, then her face's outline, a head unit out at its widest, level with her eyes.
double headEdge(double hy) {
  constexpr double kWidestY = 0.02;
  if (hy < kCrownCentreY) {
    double k = (hy - kCrownCentreY) / kCrownRadiusY;
    return kCrownRadiusX * std::sqrt(std::max(0.0, 1 - k * k));
  }
  double down = std::min(1.0, (hy - kCrownCentreY) / (kWidestY - kCrownCentreY));
  return kCrownRadiusX + (1 - kCrownRadiusX) * down;
}

// A patch of her head (head units, y down) where one part of the hairdo grows.
struct Patch {
  double left, right, top, bottom;
};

// `count` roots of a part, spread evenly over the patch: one row of height per root, from its
// top to its bottom (which may lie above it, to list the roots upwards), each at its own place
// across (a golden-ratio walk, so neighbours in the list are far apart across and the patch
// fills evenly), with a little seeded jitter. The list is in the order of the default-style
// table's rows, whose rotation and length go evenly from a part's first row to its last.
std::vector<Point> rootsOver(const char* seed, int count, Patch patch) {
  Rng rng{std::string_view(seed)};
  std::vector<Point> roots;
  double across = rng.unit();
  for (int i = 0; i < count; ++i) {
    double t = (i + 0.5) / count;
    across = std::fmod(across + 0.6180339887, 1.0);
    double hy = patch.top + (patch.bottom - patch.top) * t + rng.range(-0.01, 0.01);
    double hx = patch.left + (patch.right - patch.left) * across;
    roots.push_back(headPointUp(hx, hy));
  }
  return roots;
}

// A part along the edge of her head on one side (-1 her right, on the left of the picture; 1
// her left), from `top` down to `bottom`, `inset` to `inset` + `depth` in from the edge.
std::vector<Point> alongEdge(const char* seed, int count, double side, double top, double bottom,
                             double inset, double depth) {
  std::vector<Point> roots = rootsOver(seed, count, {0, 1, top, bottom});
  for (Point& root : roots) {
    Point p = headUnits(root);
    double hx = headEdge(p.y) - inset - depth * p.x;
    root = headPointUp(side * hx, p.y);
  }
  return roots;
}

// A part along the top of her crown on one side (as in alongEdge), from `from` to `to` out from
// the middle, `inset` to `inset` + `depth` below the crown's outline: hair parted in the middle.
std::vector<Point> belowCrown(const char* seed, int count, double side, double from, double to,
                              double inset, double depth) {
  std::vector<Point> roots = rootsOver(seed, count, {0, 1, from, to});
  for (Point& root : roots) {
    Point p = headUnits(root);
    double k = std::min(1.0, p.y / kCrownRadiusX);
    double top = kCrownCentreY - kCrownRadiusY * std::sqrt(1 - k * k);
    root = headPointUp(side * p.y, top + inset + depth * p.x);
  }
  return roots;
}

// The roots of a fringe: a part whose strands hang straight down and all end on one line above
// her brows, so a longer strand grows from higher up. The table's lengths go evenly from
// `firstLength` to `lastLength` down the part, so the roots' heights do too.
std::vector<Point> fringe(const char* seed, int count, double left, double right,
                          double firstLength, double lastLength) {
  return rootsOver(seed, count, {left, right, kFringeTipY - firstLength * kStrandReach,
                                 kFringeTipY - lastLength * kStrandReach});
}

std::vector<Point> joined(std::initializer_list<std::vector<Point>> parts) {
  std::vector<Point> all;
  for (const std::vector<Point>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// A coordinate rounded as the file writes it, so that the moves below are worked out on the very
// value the game reads and a root next to a threshold cannot be rounded across it.
double asWritten(double value) { return std::round(value * 100) / 100; }

// The salon moves front roots down when they lie high on the screen (above 660, then above 780)
// and left when they lie far right (beyond 580); these give the stored value that lands on
// `target` after those moves.
double storedFrontY(double target) {
  if (target <= 592) return target;
  if (target <= 780) return target + 68;
  return target + 78;
}
double storedFrontX(double target) { return target + 7 > 580 ? target + 7 : target; }

// The salon moves back roots up when low (below 450) and down when high (above 660).
double storedBackY(double target) {
  if (target < 485) return target - 35;
  if (target <= 610) return target;
  if (target <= 653) return target + 50;
  return target + 67;
}

void writeSet(PlistWriter& out, const char* name, const std::vector<Point>& roots) {
  out.key(name).beginDict();
  out.key("PosX").beginDict();
  for (std::size_t i = 0; i < roots.size(); ++i) {
    out.key(std::to_string(i)).string(decimal(roots[i].x));
  }
  out.endDict();
  out.key("PosY").beginDict();
  for (std::size_t i = 0; i < roots.size(); ++i) {
    out.key(std::to_string(i)).string(decimal(roots[i].y));
  }
  out.endDict();
  out.endDict();
}

}  // namespace

const std::vector<SalonPart>& salonParts() {
  static const std::vector<SalonPart> parts = {
      part("Character_EyeWhitePart", "HV_Character_EyeWhitePart.png", 230, 100, 0, 0.12),
      part("Character_EyeLance1", "HV_Character_EyeLance_L.png", 70, 80, -0.40, 0.13),
      part("Character_EyeLance2", "HV_Character_EyeLance_R.png", 70, 80, 0.40, 0.13),
      part("Character_Body", "HV_Character_Body.png", 600, 1080, 0, 1.23),
      part("Character_HairCap", "HV_Character_HairCap.png", 320, 150, 0, -0.925),
      part("Character_EyeBrow", "HV_Eyebrow_Normal.png", 240, 90, 0, -0.26),
      part("Character_Lips", "HV_Lips_Normal.png", 120, 90, 0, 0.68),
      part("Character_EyeLash", "HV_Character_eyelash.png", 270, 110, 0, 0.06),
      part("Character_EyeAnimation", "HV_Character_EyeAnimation2.png", 240, 110, 0, 0.12),
  };
  return parts;
}

const std::vector<SalonTool>& salonTools() {
  static const std::vector<SalonTool> tools = [] {
    std::vector<SalonTool> shelved;
#define SALON_TOOL(name, icon, x, y, page, shadow, opens, ...) \
    if (const char* image = icon) shelved.push_back({image, {x, y}, page, shadow, opens});
    SHELLORA_HAIR_TOOLS(SALON_TOOL)
#undef SALON_TOOL
    return shelved;
  }();
  return tools;
}

std::vector<Point> frontHairRoots() {
  // Her right is the left of the picture (side -1), her left the right (side 1).
  return joined({
      // 0-10: long curls pointing across her crown from her left temple, tucked under the fringe
      rootsOver("curls under the fringe", 11, {0.72, 0.8, -0.8, -0.5}),
      // 11-14: short locks under the fringe
      rootsOver("locks under the fringe", 4, {0.3, 0.6, -0.75, -0.55}),
      // 15-19: ringlets at her left temple
      alongEdge("ringlets left", 5, 1, -0.3, 0.05, 0.02, 0.06),
      // 20-23: stubs and a short lock under the fringe
      rootsOver("stubs under the fringe", 4, {-0.2, 0.2, -1.05, -0.9}),
      // 24-38: the fringe at her hairline, longest first
      fringe("hairline fringe", 15, -0.55, 0.55, 0.257618, 0.04),
      // 39-46: long hair from her right temple, the higher ones falling wider
      alongEdge("long right temple", 8, -1, -1.0, -0.5, 0.04, 0.1),
      // 47-55: a curly lock swept from the top of her crown across the fringe to her left
      rootsOver("swept curls", 9, {-0.7, -0.62, -1.02, -0.9}),
      // 56-60: ringlets at her right temple
      alongEdge("ringlets right", 5, -1, -0.3, 0.05, 0.02, 0.06),
      // 61-74: long hair from her left temple
      alongEdge("long left temple", 14, 1, -1.0, -0.25, 0.04, 0.1),
      // 75-88: the fringe from her crown, longest first
      fringe("crown fringe", 14, -0.42, 0.42, 0.476454, 0.404432),
      // 89-112 and 113-136: long down her right and her left side
      alongEdge("long right side", 24, -1, -0.6, 0.12, 0.01, 0.1),
      alongEdge("long left side", 24, 1, -0.6, 0.12, 0.01, 0.1),
      // 137-217: the fringe, longest first
      fringe("fringe", 81, -0.58, 0.58, 0.45, 0.12),
      // 218-226 and 227-235: the top of her crown, parted in the middle and laid down to her
      // right and her left over the fringe's roots, from the parting out; nearer the parting,
      // where the crown is flatter, they lie flatter
      belowCrown("parted right", 9, -1, 0.03, 0.5, 0.05, 0.05),
      belowCrown("parted left", 9, 1, 0.5, 0.03, 0.05, 0.05),
      // 236-241: stubs under the fringe
      rootsOver("stubs under the crown", 6, {-0.3, 0.3, -1.1, -0.95}),
  });
}

std::vector<Point> backHairRoots() {
  // All behind her head: only what hangs below her face and past her shoulders shows.
  return joined({
      // 0-52 and 53-104: short curls pointing across the back of her head to her right, then to
      // her left, each set rooted on the side it points away from, so that they stay behind it
      rootsOver("curls behind to her right", 53, {0.1, 0.7, -0.95, -0.15}),
      rootsOver("curls behind to her left", 52, {-0.7, -0.1, -0.95, -0.15}),
      // 105-121 and 122-137: long curls down her back, on her right and her left
      rootsOver("long curls right", 17, {-0.75, -0.5, 0.36, 0.7}),
      rootsOver("long curls left", 16, {0.5, 0.75, 0.36, 0.7}),
      // 138-167, 168-182, 183-185, 186-199: long straight hair down her back
      rootsOver("long right", 30, {-0.75, -0.45, 0.36, 0.7}),
      rootsOver("long left", 15, {0.45, 0.75, 0.36, 0.7}),
      rootsOver("long left middle", 3, {0.55, 0.75, 0.5, 0.55}),
      rootsOver("long left low", 14, {0.45, 0.75, 0.4, 0.7}),
      // 200-205: stubs
      rootsOver("stubs behind", 6, {-0.3, 0.3, -0.9, -0.3}),
      // 206-214: the longest curls, across the back of her head from her left ear
      rootsOver("long curls across", 9, {0.8, 0.86, -0.3, 0.25}),
      // 215-226: stubs
      rootsOver("more stubs behind", 12, {-0.3, 0.3, -0.9, -0.3}),
      // 227-228: long curls across from her right ear
      rootsOver("long curls across left", 2, {-0.86, -0.8, -0.2, 0.15}),
      // the strands past the hairdo's table keep the fall the dryer's first blow gives them,
      // down her back
      rootsOver("unstyled", kBackStrands - hair_salon::kStyledBackStrands, {0.45, 0.75, 0.36, 0.7}),
  });
}

std::vector<Point> storedFrontRoots() {
  std::vector<Point> stored;
  for (Point root : frontHairRoots()) {
    stored.push_back({storedFrontX(asWritten(root.x)), storedFrontY(asWritten(root.y))});
  }
  return stored;
}

std::vector<Point> storedBackRoots() {
  std::vector<Point> stored;
  for (Point root : backHairRoots()) {
    stored.push_back({asWritten(root.x), storedBackY(asWritten(root.y))});
  }
  return stored;
}

std::string hairSalonConfigPlist() {
  PlistWriter out;
  out.beginDict();
  for (const SalonPart& part : salonParts()) {
    out.key(part.key).beginDict();
    out.key("PosX").string(decimal(part.layer.x));
    out.key("PosY").string(decimal(part.layer.y));
    out.endDict();
  }
  writeSet(out, "FrontHair", storedFrontRoots());
  writeSet(out, "BackHair", storedBackRoots());
  out.endDict();
  return out.finish();
}

}  // namespace assets
