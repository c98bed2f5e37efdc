/*
 * Converts between head units, screen pixels and spa layer units, and keeps the tables that say
 * where each spa sprite sits. The face position starts from one fixed head, and both layer
 * conversions share the same spa squash, so the two agree. Each table is a function-local static,
 * built on its first call and then handed out by const reference, so no call order is needed. The
 * lookup by image name searches the face tables only; the tools have their own table.
 */
#include "spa_layout.h"

#include <cstring>

namespace assets {

// Scales head units by the head's size and shifts them to its centre. The result is in screen
// pixels, so a larger hy lies lower; pass it through spaLayerPoint to get a layer position.
Point spaFacePoint(double hx, double hy) {
  return {kSpaHead.cx + hx * kSpaHead.u, kSpaHead.cy + hy * kSpaHead.u};
}

// Undoes both the phone stretch and the 0.8 squash. Screen y 587.73 is 583.2 design units up, and
// 512 + 71.2 / 0.8 gives layer y 601, the height of the eye sockets.
Point spaLayerPoint(Point screen) { return inLayerAt(screen, squash::spa); }

// Only position and squash are set, so the sprite keeps scale 1 and a centred anchor unless the
// caller changes them.
Placement inSpa(double x, double y) { return inLayer(x, y, squash::spa); }

const std::vector<SpaPart>& spaBodyLayer() {
  // Entries without a third value take z 1, so here the first seven share it and only their order
  // tells them apart.
  static const std::vector<SpaPart> parts = {
      {"phase5_body.png", {380, 514}},
      {"phase5_Dress_defult.png", {527.0779, 37.532616}},
      {"phase5_eyeBack_L.png", {293, 601}},
      {"phase5_eyeBack_R.png", {465, 601}},
      {"Phase5_Eyeball_left.png", {292, 601}},
      {"Phase5_Eyeball_right.png", {468, 601}},
      {"phase5_face.png", {379, 510}},
      {"phase5_eye_blackag.png", {377, 572}, 5},
      {"phase5_face-dot.png", {379, 553}, 6},
      {"phase5_dirty-mask.png", {375, 578}, 6},
      {"phase5_nose_dirty_mask.png", {378, 537}, 6},
  };
  return parts;
}

const std::vector<SpaPart>& spaOverFace() {
  static const std::vector<SpaPart> parts = {
      {"phase5_hair_defult.png", {196, 389}}, {"phase5_eyeleshL.png", {285, 606}},
      {"phase5_eyeleshR.png", {472, 606}},    {"ph5_Eye_2_L.png", {287, 610}},
      {"ph5_Eye_2_R.png", {470, 610}},
  };
  return parts;
}

const std::vector<SpaPart>& spaMaskOverlays() {
  static const std::vector<SpaPart> parts = {
      {"Phase5_dirty_mask.png", {375, 587}},
      {"Phase5_face_dot_mask.png", {382, 607}},
      {"Phase5_mask.png", {374, 538}},
  };
  return parts;
}

Point spaPartAt(const char* image) {
  // The first match wins. Names are compared by content and by case: "phase5_dirty-mask.png" is at
  // (375, 578), while "Phase5_dirty_mask.png" is a different part at (375, 587).
  for (const auto* parts : {&spaBodyLayer(), &spaOverFace(), &spaMaskOverlays()}) {
    for (const SpaPart& part : *parts) {
      if (std::strcmp(part.image, image) == 0) return part.at;
    }
  }
  // A name found in none of the tables gives (0, 0) with no error.
  return {};
}

const std::vector<SpaTool>& spaTools() {
  static const char* const shower = "Phase5_shower.png";
  static const char* const towel = "Phase5_towel-use.png";
  // Numbers run from 1 without gaps, so tool n is at index n - 1. A null sprite goes with a zero
  // anchor and work point. Anchors count upwards from the sprite's lower edge: y -0.2 puts the
  // finger a fifth of the height below it.
  static const std::vector<SpaTool> tools = {
      {1, 1, "Phase5_dirty_mask_bottlePanal.png", {173.46422, 62.38379}, nullptr, {}, {}},
      {2, 1, "Phase5_dirty_mask_brushPanal.png", {189.4566, 82.38379},
       "Phase5_dirty_mask_brush.png", {0.8, 0}, {-55, 154}},
      {3, 1, "Phase5_showerPanal.png", {534.9702, 94.41672}, shower, {0.8, 0}, {-60, 165}},
      {4, 1, "Phase5_towel_Panal.png", {370, 52.471184}, towel, {0.5, 0}, {25, 100}},
      {5, 2, "Phase5_face_dot_bottle.png", {186.46422, 62.38379}, nullptr, {}, {}},
      {6, 2, "Phase5_face_dot_brushPanal.png", {201.4566, 82.38379},
       "Phase5_face_dot_brush.png", {0.8, 0}, {-30, 125}},
      {7, 2, "Phase5_showerPanal.png", {551.9702, 94.41672}, shower, {0.8, 0}, {-60, 165}},
      {8, 2, "Phase5_towel_Panal.png", {386, 62.471184}, towel, {0.5, 0}, {25, 100}},
      {9, 3, "Phase5_cucumber_pleat.png", {232.36224, 41.469284}, nullptr, {}, {}},
      {10, 3, "Phase5_left_panal.png", {193, 60.438255}, "Phase5_cucumber_left.png", {0.5, 0},
       {0, 79}},
      {11, 3, "Phase5_right_panal.png", {264, 61.41102}, "Phase5_cucumber_right.png", {0.5, 0},
       {0, 79}},
      {12, 3, "Phase5_showerPanal.png", {547.8569, 104.44332}, shower, {0.8, 0}, {-60, 165}},
      {13, 4, "Phase5_pimple_Panal.png", {180.40088, 62.52945},
       "Phase5_moving_pimple_remover.png", {0.5, 0}, {-35, 195}},
      {14, 4, "Phase5_cotton_panal_s.png", {374.96393, 63.502216}, "Phase5_cotton_use.png",
       {0.5, 0}, {-20, 188}},
      {15, 4, "Phase5_pleat.png", {566, 61.44332}, nullptr, {}, {}},
      {16, 4, "Phase5_Eyecream_left_Panal.png", {543, 82.41292}, "Phase5_Eyecream_left.png",
       {0.5, -0.2}, {0, 40}},
      {17, 4, "Phase5_Eyecream_Right_Panal.png", {568, 58.471817}, "Phase5_Eyecream_Right.png",
       {0.5, -0.2}, {0, 40}},
      {18, 5, "Phase5_tweezers_Panal.png", {200.4851, 58.469917},
       "Phase5_eye_brow_animation_1.png", {0.2, 0}, {120, 80}},
      {19, 5, "Phase5_steamer_Panal.png", {389, 96.385056}, "Phase5_steamer.png", {0.5, 0},
       {0, 246}},
      {20, 5, "Phase5_nose_mask_boxPanal.png", {558.5579, 62.500317}, nullptr, {}, {}},
      {21, 5, "Phase5_maskPanal.png", {624.6213, 56.501583}, "Phase5_nose_mask_on_face.png",
       {0.5, -0.2}, {0, 35}},
      {22, 6, "Phase5_spary_bottle_Panal.png", {185.63647, 101.38189}, "Phase5_spary_bottle.png",
       {0.5, 0}, {35, 172}},
      {23, 6, "Phase5_glow_bottle_Panal.png", {384.0817, 98.38252}, nullptr, {}, {}},
      {24, 6, "Phase5_glow_bottle_spongePanal.png", {394.96393, 47.47435},
       "Phase5_glow_bottle_sponge.png", {0.5, 0}, {0, 31}},
      {25, 6, "Phase5_shiner_bottlePanal.png", {588.6485, 117.40975}, nullptr, {}, {}},
      {26, 6, "Phase5_shiner_bottle_spongePanal.png", {537.501, 88.49905},
       "Phase5_shiner_bottle_sponge.png", {0.5, 0}, {0, 65}},
  };
  return tools;
}

}  // namespace assets
