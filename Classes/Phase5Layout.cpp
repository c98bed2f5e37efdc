/*
 * Holds the fixed numbers behind the spa pages: one table row per icon, the span of rows belonging
 * to a page, and the spots on the face that tools have to reach. A page number goes through
 * firstToolOf and lastToolOf to give tool numbers, and tool turns each number into its row.
 * Nothing here changes at run time; progress is kept by the code that reads these tables. The
 * order of the rows is the numbering, so the table and the two span arrays have to be edited
 * together.
 */
#include "Phase5Layout.h"

#include "ScreenMetrics.h"

namespace phase5 {

namespace {

constexpr Icon kActive = Icon::Active;
// These rows have no held picture, anchor or z, yet they still take a number: the brush of page 1
// is tool 2 because the bottle before it is tool 1.
constexpr Icon kDecoration = Icon::Decoration;
// Both towels and the cotton start this way. Wetting a face without a whole mask or washing a mask
// off unlocks the towel, and removing the last pimple unlocks the cotton.
constexpr Icon kLocked = Icon::Locked;
constexpr float kLift = 60.0f;
constexpr int kToolZ = 30;
// Lower than kToolZ, so the page 3 shower ranks above the slices it rinses.
constexpr int kCucumberZ = 28;

const tide::Vec2 kBrushAnchor{0.8f, 0.0f};
const tide::Vec2 kHeldAtFoot{0.5f, 0.0f};
// A negative y puts the anchor a fifth of the picture's height under its bottom edge, so the
// picture floats above the finger. The spots where patches and strip are laid are anchor positions
// too, so a change here also shifts where they land.
const tide::Vec2 kHeldBelowFoot{0.5f, -0.2f};

// clang-format off
const std::array<Tool, 26> kTools{{
    {1, "Phase5_dirty_mask_bottlePanal.png", kDecoration, nullptr, {}, 0, {173.46422f, 62.38379f}, kLift, Shadow::Plain, 254},
    {1, "Phase5_dirty_mask_brushPanal.png", kActive, "Phase5_dirty_mask_brush.png", kBrushAnchor, kToolZ, {189.4566f, 82.38379f}, kLift, Shadow::None, 0},
    {1, "Phase5_showerPanal.png", kActive, "Phase5_shower.png", kBrushAnchor, kToolZ, {534.9702f, 94.41672f}, kLift, Shadow::Shower, 255},
    {1, "Phase5_towel_Panal.png", kLocked, "Phase5_towel-use.png", kHeldAtFoot, kToolZ, {370.0f, 52.471184f}, kLift, Shadow::Plain, 150},
    {2, "Phase5_face_dot_bottle.png", kDecoration, nullptr, {}, 0, {186.46422f, 62.38379f}, kLift, Shadow::Plain, 254},
    {2, "Phase5_face_dot_brushPanal.png", kActive, "Phase5_face_dot_brush.png", kBrushAnchor, kToolZ, {201.4566f, 82.38379f}, kLift, Shadow::None, 0},
    {2, "Phase5_showerPanal.png", kActive, "Phase5_shower.png", kBrushAnchor, kToolZ, {551.9702f, 94.41672f}, kLift, Shadow::Shower, 255},
    {2, "Phase5_towel_Panal.png", kLocked, "Phase5_towel-use.png", kHeldAtFoot, kToolZ, {386.0f, 62.471184f}, kLift, Shadow::Plain, 150},
    {3, "Phase5_cucumber_pleat.png", kDecoration, nullptr, {}, 0, {232.36224f, 41.469284f}, kLift, Shadow::Plain, 254},
    {3, "Phase5_left_panal.png", kActive, "Phase5_cucumber_left.png", kHeldAtFoot, kCucumberZ, {193.0f, 60.438255f}, kLift, Shadow::None, 0},
    {3, "Phase5_right_panal.png", kActive, "Phase5_cucumber_right.png", kHeldAtFoot, kCucumberZ, {264.0f, 61.41102f}, kLift, Shadow::None, 0},
    {3, "Phase5_showerPanal.png", kActive, "Phase5_shower.png", kBrushAnchor, kToolZ, {547.8569f, 104.44332f}, kLift, Shadow::Shower, 255},
    {4, "Phase5_pimple_Panal.png", kActive, "Phase5_moving_pimple_remover.png", kHeldAtFoot, kToolZ, {180.40088f, 62.52945f}, kLift, Shadow::Plain, 254},
    {4, "Phase5_cotton_panal_s.png", kLocked, "Phase5_cotton_use.png", kHeldAtFoot, kToolZ, {374.96393f, 63.502216f}, kLift, Shadow::Plain, 255},
    {4, "Phase5_pleat.png", kDecoration, nullptr, {}, 0, {566.0f, 61.44332f}, 105.0f, Shadow::Plain, 255},
    {4, "Phase5_Eyecream_left_Panal.png", kActive, "Phase5_Eyecream_left.png", kHeldBelowFoot, kToolZ, {543.0f, 82.41292f}, kLift, Shadow::None, 0},
    {4, "Phase5_Eyecream_Right_Panal.png", kActive, "Phase5_Eyecream_Right.png", kHeldBelowFoot, kToolZ, {568.0f, 58.471817f}, kLift, Shadow::None, 0},
    {5, "Phase5_tweezers_Panal.png", kActive, "Phase5_eye_brow_animation_1.png", {0.2f, 0.0f}, kToolZ, {200.4851f, 58.469917f}, kLift, Shadow::Plain, 254},
    {5, "Phase5_steamer_Panal.png", kActive, "Phase5_steamer.png", kHeldAtFoot, kToolZ, {389.0f, 96.385056f}, kLift, Shadow::Steamer, 255},
    {5, "Phase5_nose_mask_boxPanal.png", kDecoration, nullptr, {}, 0, {558.5579f, 62.500317f}, kLift, Shadow::Box, 255},
    {5, "Phase5_maskPanal.png", kActive, "Phase5_nose_mask_on_face.png", kHeldBelowFoot, kToolZ, {624.6213f, 56.501583f}, kLift, Shadow::None, 0},
    {6, "Phase5_spary_bottle_Panal.png", kActive, "Phase5_spary_bottle.png", kHeldAtFoot, kToolZ, {185.63647f, 101.38189f}, kLift, Shadow::Plain, 254},
    {6, "Phase5_glow_bottle_Panal.png", kDecoration, nullptr, {}, 0, {384.0817f, 98.38252f}, kLift, Shadow::Plain, 255},
    {6, "Phase5_glow_bottle_spongePanal.png", kActive, "Phase5_glow_bottle_sponge.png", kHeldAtFoot, kToolZ, {394.96393f, 47.47435f}, kLift, Shadow::None, 0},
    {6, "Phase5_shiner_bottlePanal.png", kDecoration, nullptr, {}, 0, {588.6485f, 117.40975f}, kLift, Shadow::Plain, 255},
    {6, "Phase5_shiner_bottle_spongePanal.png", kActive, "Phase5_shiner_bottle_sponge.png", kHeldAtFoot, kToolZ, {537.501f, 88.49905f}, kLift, Shadow::None, 0},
}};
// clang-format on

constexpr std::array<int, 7> kFirstTool{0, 1, 5, 9, 13, 18, 22};
// Inclusive, like kFirstTool: page 4 runs from 13 to 17, five rows. A row added to page 4 moves
// its last number and both numbers of pages 5 and 6.
constexpr std::array<int, 7> kLastTool{0, 4, 8, 12, 17, 21, 26};

}  // namespace

// Numbers count from 1. Zero, which currentTool holds when nothing is dragged, wraps to a huge
// index and makes at() throw.
const Tool& tool(int number) { return kTools.at(static_cast<std::size_t>(number - 1)); }

// Page 0 yields 0, which is not a valid argument for tool; a page above 6 throws.
int firstToolOf(int page) { return kFirstTool.at(static_cast<std::size_t>(page)); }
int lastToolOf(int page) { return kLastTool.at(static_cast<std::size_t>(page)); }

const std::array<tide::Vec2, 8> kPimples{{
    {270, 709}, {386, 740}, {485, 728}, {385, 610}, {269, 538}, {326, 442}, {415, 423}, {468, 508},
}};

// Four hairs for each brow. Some lie close together, such as the second and third, 11 by 8 apart,
// and pluckBrowHairs takes every hair the tip touches in one move.
const std::array<tide::Vec2, 8> kBrowHairs{{
    {316, 665}, {271, 675}, {260, 667}, {310, 652}, {445, 669}, {448, 655}, {497, 662}, {486, 676},
}};

// A mask is complete only when the count of covered points reaches kCheckPointCount, so a point
// the brush tip cannot reach would keep it unfinished.
const std::array<tide::Vec2, 24> kCheckPoints{{
    {369, 729}, {263, 711}, {280, 736}, {321, 754}, {410, 773}, {469, 746}, {495, 708}, {432, 682},
    {365, 683}, {375, 621}, {382, 550}, {313, 525}, {245, 538}, {272, 495}, {299, 465}, {326, 417},
    {394, 401}, {428, 414}, {458, 454}, {485, 505}, {455, 531}, {493, 538}, {517, 557}, {378, 430},
}};

// dryFace waits until every drop is wiped, so each must stay within reach of the towel's cloth.
const std::array<tide::Vec2, 38> kWaterDrops{{
    {245, 694}, {256, 713}, {279, 731}, {303, 745}, {349, 750}, {394, 750}, {456, 748}, {491, 728},
    {500, 703}, {450, 694}, {441, 703}, {402, 710}, {360, 710}, {328, 710}, {324, 682}, {392, 681},
    {359, 665}, {402, 654}, {370, 600}, {389, 618}, {361, 572}, {393, 567}, {358, 540}, {290, 526},
    {248, 519}, {402, 538}, {475, 538}, {520, 538}, {502, 495}, {458, 499}, {333, 502}, {289, 499},
    {277, 478}, {312, 449}, {348, 430}, {407, 421}, {457, 441}, {461, 483},
}};

// Runs from the finger to the bristles, up and to the left; with both scales at 1, a touch at
// (400, 300) puts the first brush's tip at (345, 454). Any number other than kDotMaskBrush gets
// that first offset.
tide::Vec2 brushTipOffset(int brush) {
    return brush == kDotMaskBrush ? tide::Vec2{-30.0f * PX(), 125.0f * PY()} : tide::Vec2{-55.0f * PX(), 154.0f * PY()};
}

}  // namespace phase5
