#include "hair_salon_layout.h"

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

// The character layer position whose squashed image lands on the screen point (y up).
Point inCharacterLayer(Point screenUp) {
  return {screenUp.x, kScreenHeight / 2 + (screenUp.y - kScreenHeight / 2) / squash::hairCharacter};
}

SalonPart part(const char* key, const char* image, int width, int height, double hx, double hy) {
  return {key, image, width, height, inCharacterLayer(headPointUp(hx, hy))};
}

// Roots in rows of an ellipse around the crown, `angles` in degrees (270 is the top, y down).
std::vector<Point> rootRows(const char* seed, int rows, int perRow, double firstScale,
                            double scaleStep, double fromDegrees, double toDegrees) {
  Rng rng{std::string_view(seed)};
  std::vector<Point> roots;
  for (int row = 0; row < rows; ++row) {
    double scale = firstScale + row * scaleStep;
    for (int i = 0; i < perRow; ++i) {
      double t = (i + 0.5 + rng.range(-0.25, 0.25)) / perRow;
      double angle = (fromDegrees + (toDegrees - fromDegrees) * t) * M_PI / 180;
      double hx = 1.02 * scale * std::cos(angle);
      double hy = -0.08 + 1.08 * scale * std::sin(angle);
      roots.push_back(headPointUp(hx, hy));
    }
  }
  return roots;
}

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

void writeSet(PlistWriter& out, const char* name, const std::vector<Point>& roots,
              double (*storedX)(double), double (*storedY)(double)) {
  out.key(name).beginDict();
  out.key("PosX").beginDict();
  for (std::size_t i = 0; i < roots.size(); ++i) {
    out.key(std::to_string(i)).string(decimal(storedX(roots[i].x)));
  }
  out.endDict();
  out.key("PosY").beginDict();
  for (std::size_t i = 0; i < roots.size(); ++i) {
    out.key(std::to_string(i)).string(decimal(storedY(roots[i].y)));
  }
  out.endDict();
  out.endDict();
}

double unchanged(double value) { return value; }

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

std::vector<Point> frontHairRoots() {
  return rootRows("front hair", 4, 66, 0.94, 0.05, 188, 352);
}

std::vector<Point> backHairRoots() {
  return rootRows("back hair", 5, 50, 1.0, 0.07, 165, 375);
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
  writeSet(out, "FrontHair", frontHairRoots(), storedFrontX, storedFrontY);
  writeSet(out, "BackHair", backHairRoots(), unchanged, storedBackY);
  out.endDict();
  return out.finish();
}

}  // namespace assets
