// The hair salon's fixed parts, shared by the sources of HairSalon: its depths, the images it
// swaps, how its tool icons hang and stand, the colours of the six bottles and the names of its
// timers. The tools themselves are the rows of HairSalonTools.h.
#pragma once

#include <array>

#include "HairSalonTools.h"
#include "base/color.h"
#include "base/math.h"
#include "scene/node.h"

namespace hair_salon {

// Depths in the layer, back to front.
inline constexpr int kProbeZ = -1000;  // behind the background: the hit probe is never seen
inline constexpr int kBackHairZ = 0;
inline constexpr int kFrontHairZ = 2;  // until the dryer lays them by distance, from 1 to 1800
inline constexpr int kDropZ = 6002;
inline constexpr int kBubbleZ = 6003;
inline constexpr int kPanelShadowZ = 6009;
inline constexpr int kToolZ = 6010;
inline constexpr int kButtonZ = 6011;
inline constexpr int kShowerParticleZ = 6012;
inline constexpr int kTopZ = 6013;

// Where sprites and particles out of use wait, far outside the window.
inline constexpr tide::Vec2 kOffScreen{300000.0f, 300000.0f};

// A strand turns about its root, a little above the foot of its image.
inline constexpr tide::Vec2 kFrontRootAnchor{0.5f, 0.03f};
inline constexpr tide::Vec2 kBackRootAnchor{0.5f, 0.04f};

inline constexpr const char* kEyesOpen = "HV_Character_EyeAnimation2.png";
inline constexpr const char* kEyesShut = "HV_Character_EyeAnimation1.png";
inline constexpr const char* kShadowImage = "HV_Panel_Tool_Shadow.png";
inline constexpr const char* kTapSound = "HV_tap button.mp3";

// A strand's image for its style (1 straight, 2 curly, 3 soft curly) and frame (2 flutters).
const char* strandImage(int style, int frame);

// The shower hangs from its head; every other icon is centred.
inline constexpr tide::Vec2 kShowerAnchor{0.7f, 0.85f};
// An active tool wobbles about a point low on it.
inline constexpr tide::Vec2 kActiveAnchor{0.5f, 0.3f};
// A tool that works where the finger is shows in the hand while it works, its working end at
// this point of its image.
inline constexpr tide::Vec2 kInHandAnchor{kInHandAnchorX, kInHandAnchorY};

// An icon, bottle or button can be pressed, and shows its shadow, while it is shown and still.
inline bool atRest(const tide::Node* node) { return node->isVisible() && node->getNumberOfRunningActions() == 0; }

// The bottles of page 5 stand in a row from (140, 150), 100 apart.
inline constexpr float kBottleScale = 0.75f;
tide::Vec2 bottleHome(int bottle);
// The colour bottle 1 to 6 dyes hair with.
tide::Color3B bottleColor(int bottle);

// Timers of the layer, by the name they are scheduled under.
inline constexpr const char* kStartVocalKey = "start_Vocal";
inline constexpr const char* kTouchEnableKey = "TouchEnable";
inline constexpr const char* kExpressionKey = "Random_Animation";
inline constexpr const char* kBlinkKey = "EyeAnimation";
inline constexpr const char* kEyesShutKey = "closeEyes";
inline constexpr const char* kHintKey = "ShowHint";
inline constexpr const char* kRandomEnableKey = "RandomEnable";

}  // namespace hair_salon
