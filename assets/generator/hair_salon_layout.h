// The hair salon's picture: where the mermaid's head sits and where her hair grows. The salon's
// art draws her around `kSalonHead`, and its layout file ("HairSalonConfig.plist") places the
// character parts and several hundred strand roots on that same head.
//
// In the salon only the character layer is squashed (0.8); the strands, the tools and the
// panel are not, so the phone stretches them by its whole 4/3. The character's parts are cut
// pre-stretched and every image of the salon's own layer is drawn that much shorter, so on the
// screen nothing shows distorted; the strand roots are the points of the salon's layer (design
// units, y up) that show on her drawn head.
#pragma once

#include <string>
#include <vector>

#include "HairSalonDefaultStyle.h"
#include "HairSalonTools.h"
#include "mermaid.h"
#include "stage.h"

namespace assets {

// Her head on the screen (cairo pixels, y down).
inline constexpr Head kSalonHead{384, 560, 165};

// The top of her head, above the face's outline, is a rounded crown under a cap of its own
// ("HV_Character_HairCap.png"), which the game tints with the strands' colour: a razored or
// trimmed head shows it as the depths of her hair, and a dyed one has no patch of the old
// colour. An ellipse in head units (y down).
inline constexpr double kCrownCentreY = -0.42;
inline constexpr double kCrownRadiusX = 0.925;
inline constexpr double kCrownRadiusY = 0.95;

// The strand images: one lock of hair growing up from its root, always this tall (the cutting
// tools measure a cut against it) and this wide. The root is the game's anchor, 3 to 4 percent
// above the image's foot. On the screen a lock hanging straight down is `kStrandLength` long.
inline constexpr int kStrandWidth = 56;
inline constexpr double kStrandLength = 286;
inline constexpr int kStrandHeight = static_cast<int>(kStrandLength / kPhoneStretch + 0.5);
inline constexpr double kStrandRoot = 0.035;
// The lock's tip tapers to a point this many screen pixels from the image's top, so a
// full-length lock reaches this far from its root, in head units. The image is short enough that
// a full lock lying across her head stays on it, and one hanging from her temple ends at her
// shoulders.
inline constexpr double kStrandTipInset = 2;
inline constexpr double kStrandReach =
    (kStrandLength * (1 - kStrandRoot) - kStrandTipInset) / kSalonHead.u;
// Where her fringe ends, just above her brows (head units, y down).
inline constexpr double kFringeTipY = -0.4;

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

// A tool of the panel, as the game's tool table (Classes/HairSalonTools.h) has it: its icon,
// where the game puts the icon home, its page, how far the game moves its shadow sideways (the
// shadows lie at kSalonShadowY under the icons), and whether it is the active one when its page
// comes up. Only the tools with an icon, in the order of their numbers.
struct SalonTool {
  const char* icon;
  Point home;
  int page;
  double shadowShift;
  bool opensPage;
};
inline constexpr double kSalonShadowY = kToolShadowY;
// A tool in the hand while it works has its working end at this anchor of its image.
inline constexpr Point kInHandAnchor{kInHandAnchorX, kInHandAnchorY};
const std::vector<SalonTool>& salonTools();

// The strand roots where the strands must appear on the screen (y up), front and back. The file
// lists them part by part of the salon's default hairdo, in the order of the game's
// default-style table (Classes/HairSalonDefaultStyle.h), which styles the first 242 front and
// 229 back strands; the salon takes at least 242 of each. The front roots cover her crown and
// her temples, the back roots the back of her head, hidden behind it.
inline constexpr int kFrontStrands = hair_salon::kStyledFrontStrands;
inline constexpr int kBackStrands = 242;
std::vector<Point> frontHairRoots();
std::vector<Point> backHairRoots();

// The roots as the layout file stores them: the salon moves the stored roots for the tall
// screen before it draws them (Classes/HairSalonStrandRoots.h), so they are written where those
// moves take them back onto the head.
std::vector<Point> storedFrontRoots();
std::vector<Point> storedBackRoots();

std::string hairSalonConfigPlist();

}  // namespace assets
