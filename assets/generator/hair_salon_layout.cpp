#include "hair_salon_layout.h"

#include <algorithm>
#include <cmath>

#include "plist.h"
#include "rng.h"

namespace assets {

namespace {

constexpr double kFaceCentreUp = kScreenHeight - kSalonHead.cy;

// A point of her head (head units, y down) on the screen with y up.
Point headPointUp(double hx, double hy) {
  return {kSalonHead.cx + hx * kSalonHead.u, kFaceCentreUp - hy * kSalonHead.u};
}

// ... and back.
Point headUnits(Point screenUp) {
  return {(screenUp.x - kSalonHead.cx) / kSalonHead.u,
          (kFaceCentreUp - screenUp.y) / kSalonHead.u};
}

// The character layer position whose squashed image lands on the screen point (y up).
Point inCharacterLayer(Point screenUp) {
  return {screenUp.x, kScreenHeight / 2 + (screenUp.y - kScreenHeight / 2) / squash::hairCharacter};
}

SalonPart part(const char* key, const char* image, int width, int height, double hx, double hy) {
  return {key, image, width, height, inCharacterLayer(headPointUp(hx, hy))};
}

// An arc of an ellipse in head units (y down): angle 270 degrees is its top.
struct Arc {
  double cy, rx, ry;
  Point at(double degrees) const {
    double a = degrees * M_PI / 180;
    return {rx * std::cos(a), cy + ry * std::sin(a)};
  }
};

// `total` roots in rows between an inner and an outer arc, spread evenly over the angles with a
// little seeded jitter (rows differ by one root at most); alternate rows are staggered by half a
// step.
std::vector<Point> rootRows(const char* seed, Arc first, Arc last, int rows, int total,
                            double fromDegrees, double toDegrees) {
  Rng rng{std::string_view(seed)};
  std::vector<Point> roots;
  for (int row = 0; row < rows; ++row) {
    double f = rows > 1 ? static_cast<double>(row) / (rows - 1) : 0;
    int perRow = total * (row + 1) / rows - total * row / rows;
    for (int i = 0; i < perRow; ++i) {
      double t = (i + (row % 2 ? 0.75 : 0.25) + rng.range(-0.2, 0.2)) / perRow;
      double degrees = fromDegrees + (toDegrees - fromDegrees) * t;
      Point a = first.at(degrees), b = last.at(degrees);
      double g = std::clamp(f + rng.range(-0.03, 0.03), 0.0, 1.0);
      roots.push_back(headPointUp(a.x + (b.x - a.x) * g, a.y + (b.y - a.y) * g));
    }
  }
  return roots;
}

// The salon's default hairdo styles its strands by their number: a table of runs, each run one
// part of the hairdo (the fringe, the long sides, the curls that float out...). The roots are
// therefore listed part by part, in the order and numbers of those runs, each part taking the
// roots that suit it best from those still free.
class RootPool {
public:
  explicit RootPool(std::vector<Point> roots) : free_(std::move(roots)) {}

  // The `count` free roots that `rank` puts first (smaller first), in that order.
  template <class Rank>
  std::vector<Point> take(std::size_t count, Rank rank) {
    std::stable_sort(free_.begin(), free_.end(), [&rank](Point a, Point b) {
      return rank(headUnits(a)) < rank(headUnits(b));
    });
    count = std::min(count, free_.size());
    std::vector<Point> taken(free_.begin(), free_.begin() + static_cast<std::ptrdiff_t>(count));
    free_.erase(free_.begin(), free_.begin() + static_cast<std::ptrdiff_t>(count));
    return taken;
  }
  std::vector<Point> rest() { return take(free_.size(), [](Point) { return 0.0; }); }

private:
  std::vector<Point> free_;
};

// Head units, y down: these rank roots by how far left, right, high or low they are.
double leftmost(Point p) { return p.x; }
double rightmost(Point p) { return -p.x; }
double highest(Point p) { return p.y; }
double lowest(Point p) { return -p.y; }

// Sorts roots by `rank`, smaller first.
template <class Rank>
std::vector<Point> sortedBy(std::vector<Point> roots, Rank rank) {
  std::size_t count = roots.size();
  return RootPool(std::move(roots)).take(count, rank);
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

// The vertical scale that makes a strand hanging at `rotation` from `root` (head units) end at
// the height `tipY`.
double lengthTo(Point root, double rotation, double tipY) {
  double drop = std::max(0.08, (tipY - root.y) / -std::cos(rotation * M_PI / 180));
  return std::min(1.0, drop * kSalonHead.u / (kStrandHeight * (1 - kStrandRoot)));
}

}  // namespace

const std::vector<SalonPart>& salonParts() {
  static const std::vector<SalonPart> parts = {
      part("Character_EyeWhitePart", "HV_Character_EyeWhitePart.png", 230, 100, 0, 0.12),
      part("Character_EyeLance1", "HV_Character_EyeLance_L.png", 70, 80, -0.40, 0.13),
      part("Character_EyeLance2", "HV_Character_EyeLance_R.png", 70, 80, 0.40, 0.13),
      part("Character_Body", "HV_Character_Body.png", 600, 1080, 0, 1.23),
      part("Character_EyeBrow", "HV_Eyebrow_Normal.png", 240, 90, 0, -0.26),
      part("Character_Lips", "HV_Lips_Normal.png", 120, 90, 0, 0.68),
      part("Character_EyeLash", "HV_Character_eyelash.png", 270, 110, 0, 0.06),
      part("Character_EyeAnimation", "HV_Character_EyeAnimation2.png", 240, 110, 0, 0.12),
  };
  return parts;
}

const std::vector<SalonTool>& salonTools() {
  static const std::vector<SalonTool> tools = {
      {"HV_Panel_ShampooBottle.png", {123, 150}, 1, 0},
      {"HV_Panel_Towel.png", {380, 100}, 1, 0},
      {"HV_Panel_Shower.png", {600, 243}, 1, -10},
      {"HV_Panel_Hairoil.png", {370, 155}, 2, 0},
      {"HV_Panel_Comb.png", {580, 140}, 2, 0},
      {"HV_Panel_Dryer.png", {180, 160}, 2, 0},
      {"HV_Panel_Scissor.png", {200, 135}, 3, -20},
      {"HV_Panel_Trimmer.png", {390, 125}, 3, -20},
      {"HV_Panel_Straightner.png", {400, 150}, 4, 0},
      {"HV_Panel_Curlytool.png", {175, 140}, 4, 0},
      {"HV_Panel_SoftCurly.png", {590, 135}, 4, 0},
      {"HV_ToolRazor.png", {600, 123}, 3, -10},
  };
  return tools;
}

std::vector<Point> frontHairRoots() {
  // from the hairline round her forehead and temples up to just inside the top of her crown
  Arc hairline{0.02, 0.9, 0.66};
  Arc crown{kCrownCentreY, kCrownRadiusX - 0.02, kCrownRadiusY - 0.015};
  RootPool pool(rootRows("front hair", hairline, crown, 8, kFrontStrands, 192, 348));
  // Long hair and floating curls at her temples, the fringe over her forehead.
  RootPool left(pool.take(48, leftmost));
  RootPool right(pool.take(52, rightmost));
  std::vector<Point> curlsLeft = left.take(11, highest);
  std::vector<Point> smallCurlsLeft = left.take(5, highest);
  std::vector<Point> longLeft = left.take(8, lowest);
  std::vector<Point> curlsRight = right.take(9, highest);
  std::vector<Point> smallCurlsRight = right.take(5, highest);
  std::vector<Point> longRight = right.take(14, lowest);
  std::vector<Point> sweep = pool.take(4, [](Point p) { return p.x - 2 * p.y; });
  std::vector<Point> hairlineFringe =
      sortedBy(pool.take(15, [](Point p) { return std::abs(p.x) - 3 * p.y; }),
               [](Point p) { return std::abs(p.x); });
  std::vector<Point> hidden = pool.take(9, lowest);
  std::vector<Point> crownFringe = pool.take(14, [](Point p) { return p.y + std::abs(p.x); });
  std::vector<Point> cornersLeft = sortedBy(pool.take(10, leftmost), highest);
  std::vector<Point> cornersRight = sortedBy(pool.take(9, rightmost), lowest);
  std::vector<Point> fringe = sortedBy(pool.rest(), highest);
  std::vector<Point> lock(cornersLeft.end() - 1, cornersLeft.end());
  cornersLeft.pop_back();
  return joined({curlsLeft, sweep, smallCurlsLeft, {hidden.begin(), hidden.begin() + 3}, lock,
                 hairlineFringe, longLeft, curlsRight, smallCurlsRight, longRight, crownFringe,
                 left.rest(), right.rest(), fringe, cornersLeft, cornersRight,
                 {hidden.begin() + 3, hidden.end()}});
}

std::vector<Point> backHairRoots() {
  // from just inside the outline of her head, down to her ears, in towards the middle
  Arc outer{-0.3, 0.88, 0.97};
  Arc inner{-0.3, 0.45, 0.55};
  RootPool pool(rootRows("back hair", outer, inner, 6, kBackStrands, 160, 380));
  // Short strands hidden behind her head, the longest curls floating out at her ears, a halo of
  // curls around her head and long hair down her back. The hairdo styles the first 229; the
  // last ones keep the long fall the salon gives every strand, well hidden behind her face.
  auto inward = [](Point p) { return std::hypot(p.x, p.y + 0.45); };
  std::vector<Point> unstyled = pool.take(kBackStrands - kStyledBackStrands, inward);
  std::vector<Point> hidden = pool.take(18, inward);
  auto atEars = [](double side) { return [side](Point p) { return -side * p.x + std::abs(p.y + 0.1); }; };
  std::vector<Point> floatingLeft = pool.take(9, atEars(-1));
  std::vector<Point> floatingRight = pool.take(2, atEars(1));
  std::vector<Point> haloLeft = sortedBy(pool.take(53, leftmost), lowest);
  std::vector<Point> haloRight = sortedBy(pool.take(52, rightmost), highest);
  std::vector<Point> longCurlsLeft = pool.take(17, leftmost);
  std::vector<Point> longCurlsRight = pool.take(16, rightmost);
  std::vector<Point> longLeft = pool.take(30, leftmost);
  std::vector<Point> longRight = sortedBy(pool.rest(), rightmost);
  auto part = [](const std::vector<Point>& roots, std::size_t from, std::size_t to) {
    return std::vector<Point>(roots.begin() + static_cast<std::ptrdiff_t>(from),
                              roots.begin() + static_cast<std::ptrdiff_t>(to));
  };
  return joined({haloLeft, haloRight, longCurlsLeft, longCurlsRight, longLeft, longRight,
                 part(hidden, 0, 6), floatingLeft, part(hidden, 6, 18), floatingRight, unstyled});
}

StrandLook defaultLookOfFront(Point root) {
  Point p = headUnits(root);
  double rotation = 180 - 14 * p.x;
  // a fringe over the forehead that stops above the brows, a bob to below the chin at the sides
  double side = std::abs(p.x);
  double fringe = -0.32, bob = 1.35;
  double t = std::clamp((side - 0.6) / 0.22, 0.0, 1.0);
  return {rotation, lengthTo(p, rotation, fringe + (bob - fringe) * t)};
}

StrandLook defaultLookOfBack(Point root) {
  Point p = headUnits(root);
  return {180 - 18 * p.x, 1};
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

Point placedFrontRoot(Point stored) {
  if (stored.y > 660) stored.y -= 68;
  if (stored.y > 780) stored.y -= 10;
  if (stored.x > 580) stored.x -= 7;
  return stored;
}

Point placedBackRoot(Point stored) {
  if (stored.y < 450) stored.y += 35;
  else if (stored.y > 720) stored.y -= 67;
  else if (stored.y > 660) stored.y -= 50;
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
