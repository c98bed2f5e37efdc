// Where the spa puts things: the 26 tools with their icons, sprites and panel slots, and the
// fixed places on her face (pimples, stray brow hairs, check points, water drops). Positions
// are design units of the spa layer.
#pragma once

#include <array>
#include <cstdint>

#include "base/math.h"

namespace phase5 {

// The tools by number, as the panel shows them page by page.
enum ToolNumber {
    kMaskBottle = 1, kMaskBrush, kShower, kTowel,                  // page 1
    kDotMaskBottle, kDotMaskBrush, kDotMaskShower, kDotMaskTowel,  // page 2
    kCucumberPlate, kLeftCucumber, kRightCucumber, kRinseShower,   // page 3
    kPimpleRemover, kCotton, kPlate, kLeftEyeCream, kRightEyeCream,  // page 4
    kTweezers, kSteamer, kNoseStripBox, kNoseStrip,                // page 5
    kSpray, kGlowBottle, kGlowSponge, kShineBottle, kShineSponge,  // page 6
};

// What a tool rings with hints as it is taken up: both eyes (the cucumbers), the pimples or
// their marks, the place under one eye (the creams), the blackheads on her nose if they are
// still there (the nose strip).
enum class PickHint { None, Eyes, Pimples, PimpleMarks, LeftUnderEye, RightUnderEye, NoseDirt };
// What a tool starts as it is taken up: a fresh mask (the brushes), the spray and its wet area
// at the finger (the showers), her eyes closed (the tweezers), a fresh snapshot of the face
// (the spray), or a fresh face (the sponges).
enum class PickStart { Nothing, Mask, Spray, ClosedEyes, FreshSnapshot, FreshFace };

// How a panel icon starts: a tool to pick, a decoration that is never picked (the bottles,
// plates and boxes), or a tool locked until an earlier step unlocks it.
enum class Icon { Active, Decoration, Locked };

// The shadow under a panel icon, placed as a fraction of the icon's size.
enum class Shadow { None, Plain, Shower, Steamer, Box };

struct Tool {
    int page;
    const char* icon;
    Icon iconStart;
    const char* sprite;   // the sprite that follows the finger; nullptr for a decoration
    tide::Vec2 anchor;    // of the sprite: the point the finger holds
    int z;                // of the sprite
    tide::Vec2 iconAt;    // in its page layer, in the tall-screen layout
    float lift;           // how much higher the icon sits without the tall-screen layout
    Shadow shadow;
    uint8_t shadowOpacity;
};

// Tool 1..26.
const Tool& tool(int number);
// The first and last tool of page 1..6.
int firstToolOf(int page);
int lastToolOf(int page);

// The pimples and their marks share their places; the brow hairs are the left brow's four,
// then the right's.
extern const std::array<tide::Vec2, 8> kPimples;
extern const std::array<tide::Vec2, 8> kBrowHairs;
extern const std::array<tide::Vec2, 24> kCheckPoints;
extern const std::array<tide::Vec2, 38> kWaterDrops;

// Where sprites and particle systems that are not in use wait, far off the screen.
inline constexpr tide::Vec2 kParked{100000.0f, 100000.0f};

// Where the shower's spray and its wet area go from the finger: the spray always, the wet area
// as the shower is picked and over the cucumbers, and while it wets and washes the face.
inline constexpr tide::Vec2 kShowerSprayOffset{-60.0f, 165.0f};
inline constexpr tide::Vec2 kShowerHitBoxOffset{-133.0f, 14.0f};
inline constexpr tide::Vec2 kWettingHitBoxOffset{-50.0f, 0.0f};

// Where a mask brush's tip is, from the finger that holds it.
tide::Vec2 brushTipOffset(int brush);

}  // namespace phase5
