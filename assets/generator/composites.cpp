#include "composites.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "catalog.h"
#include "hair_salon_layout.h"
#include "palette.h"
#include "stage.h"

namespace assets {

namespace {

namespace fs = std::filesystem;

// One sprite as the game shows it: its image, its layer position and the scales between.
struct Sprite {
  std::string image;
  double x, y;
  double layerScaleY = 1;
  double scaleX = 1, scaleY = 1;
  double anchorX = 0.5, anchorY = 0.5;
  double rotation = 0;  // degrees, clockwise
  Color tint = palette::white;
};

// The game's tint multiplies the texture's colour.
cairo_surface_t* tinted(cairo_surface_t* image, Color tint) {
  int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(out);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
  cairo_set_source_rgb(cr, tint.r, tint.g, tint.b);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return out;
}

void drawSprite(cairo_t* cr, const fs::path& folder, const Sprite& sprite) {
  cairo_surface_t* image = cairo_image_surface_create_from_png((folder / sprite.image).c_str());
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "shellora-assets: the composite misses \"%s\"\n", sprite.image.c_str());
    cairo_surface_destroy(image);
    return;
  }
  if (sprite.tint.r < 1 || sprite.tint.g < 1 || sprite.tint.b < 1) {
    cairo_surface_t* coloured = tinted(image, sprite.tint);
    cairo_surface_destroy(image);
    image = coloured;
  }
  double w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  Point at = onScreen(sprite.x, sprite.y, sprite.layerScaleY);
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_scale(cr, 1, sprite.layerScaleY);
  cairo_rotate(cr, sprite.rotation * M_PI / 180);
  cairo_scale(cr, sprite.scaleX, sprite.scaleY);
  cairo_translate(cr, -sprite.anchorX * w, -(1 - sprite.anchorY) * h);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(image);
}

// A magnified part of a screen (in screen pixels), for parts too small to judge at full size;
// written beside the screen with `suffix` added to its name.
struct CloseUp {
  const char* suffix;
  double x, y, w, h, zoom;
};

bool writeCloseUp(cairo_surface_t* screen, const fs::path& file, const CloseUp& closeUp) {
  int w = static_cast<int>(closeUp.w * closeUp.zoom);
  int h = static_cast<int>(closeUp.h * closeUp.zoom);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(out);
  cairo_scale(cr, closeUp.zoom, closeUp.zoom);
  cairo_set_source_surface(cr, screen, -closeUp.x, -closeUp.y);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_destroy(cr);
  fs::path name = file.parent_path() /
                  (file.stem().string() + "-" + closeUp.suffix + file.extension().string());
  bool written = cairo_surface_write_to_png(out, name.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(out);
  return written;
}

bool writeScreen(const fs::path& assetFolder, const fs::path& file,
                 const std::vector<Sprite>& sprites, const std::vector<CloseUp>& closeUps = {}) {
  cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 768, 1024);
  cairo_t* cr = cairo_create(screen);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  cairo_paint(cr);
  for (const Sprite& sprite : sprites) drawSprite(cr, assetFolder, sprite);
  cairo_destroy(cr);
  bool written = cairo_surface_write_to_png(screen, file.c_str()) == CAIRO_STATUS_SUCCESS;
  for (const CloseUp& closeUp : closeUps) written = writeCloseUp(screen, file, closeUp) && written;
  cairo_surface_destroy(screen);
  return written;
}

std::vector<Sprite> mainMenu() {
  const double s = squash::menus;
  return {{"Mainscrn_Bg.png", 384, 512, s, 1, squash::menuBackground},
          {"Mainscreen_character.png", 201, 216, s},
          {"Mainscrn_mic _ON.png", 585, 75, s},
          {"Mainscrn_multi.png", 705, 75, s},
          {"Mainscrn_play .png", 514, 287, s},
          {"Mainscrn_Sound_ON.png", 63, 75, s},
          {"Title.png", 384, 815, s}};
}

std::vector<Sprite> levelSelection() {
  const double s = squash::menus;
  std::vector<Sprite> sprites = {{"LvlBg.png", 384, 512, s, 1, squash::menuBackground},
                                 {"Level_1.png", 208, 603, s},
                                 {"Level_2.png", 562, 603, s},
                                 {"Level_3.png", 208, 354, s, 1, 1, 0.5, 0.5, 1},
                                 {"Level_4.png", 562, 354, s},
                                 {"Setting_prev.png", 70, 950, s, 0.98, 1},
                                 {"Mainscrn_multi.png", 190, 1150, s}};
  return sprites;
}

std::vector<Sprite> languagePopup() {
  const double s = squash::menus;
  std::vector<Sprite> sprites = mainMenu();
  sprites.push_back({"Complete_PopupBg.png", 384, 512, s});
  sprites.push_back({"PopUp_Box.png", 384, 556, s});
  sprites.push_back({"PopUp_Close.png", 675, 894, s});
  const Point buttons[] = {{180, 740}, {380, 740}, {580, 740}, {180, 570}, {380, 570}, {580, 570},
                           {180, 400}, {380, 400}, {580, 400}, {180, 240}, {380, 240}};
  for (int tag = 0; tag <= 10; ++tag) {
    sprites.push_back({numbered("Language_%d.png", tag), buttons[tag].x,
                       buttons[tag].y + 44, s, 0.6, 0.6});
  }
  return sprites;
}

std::vector<Sprite> spa() {
  const double s = squash::spa;
  std::vector<Sprite> sprites = {
      {"p1_bgIpad.png", 384, 512, s, 1, squash::spaBackground},
      {"phase5_body.png", 380, 514, s},
      {"phase5_Dress_defult.png", 527.0779, 37.532616, s},
      {"phase5_eyeBack_L.png", 293, 601, s},
      {"phase5_eyeBack_R.png", 465, 601, s},
      {"Phase5_Eyeball_left.png", 292, 601, s},
      {"Phase5_Eyeball_right.png", 468, 601, s},
      {"phase5_face.png", 379, 510, s},
      {"phase5_eye_blackag.png", 377, 572, s},
      {"phase5_face-dot.png", 379, 553, s},
      {"phase5_dirty-mask.png", 375, 578, s},
      {"phase5_nose_dirty_mask.png", 378, 537, s}};
  const Point pimples[] = {{270, 709}, {386, 740}, {485, 728}, {385, 610},
                           {269, 538}, {326, 442}, {415, 423}, {468, 508}};
  for (Point p : pimples) {
    sprites.push_back({"phase5_pimple_dot.png", p.x, p.y, s});
    sprites.push_back({"phase5_pimple.png", p.x, p.y, s});
  }
  const Point hairs[] = {{316, 665}, {271, 675}, {260, 667}, {310, 652},
                         {445, 669}, {448, 655}, {497, 662}, {486, 676}};
  for (int i = 0; i < 8; ++i) {
    sprites.push_back({numbered(i < 4 ? "eye_brow_hair_L%d.png" : "eye_brow_hair_R%d.png", i % 4 + 1),
                       hairs[i].x, hairs[i].y, s});
  }
  const std::vector<Sprite> front = {
      {"phase5_hair_defult.png", 196, 389, s},
      {"phase5_eyeleshL.png", 285, 606, s},
      {"phase5_eyeleshR.png", 472, 606, s},
      {"Bottom_Panel2.png", 384, 16, s},
      {"phase5_next.png", 710.3071, 83.47308, s},
      {"Phase5_dirty_mask_bottlePanal.png", 173.46422, 62.38379, s},
      {"Phase5_dirty_mask_brushPanal.png", 189.4566, 82.38379, s},
      {"Phase5_showerPanal.png", 534.9702, 94.41672, s},
      {"Phase5_towel_Panal.png", 370, 52.471184, s}};
  sprites.insert(sprites.end(), front.begin(), front.end());
  return sprites;
}

std::vector<Sprite> spaMasked() {
  std::vector<Sprite> sprites = spa();
  sprites.insert(sprites.begin() + 12, Sprite{"Phase5_dirty_mask.png", 375, 587, squash::spa});
  sprites.push_back({"ph5_Eye_2_L.png", 287, 610, squash::spa});
  sprites.push_back({"ph5_Eye_2_R.png", 470, 610, squash::spa});
  return sprites;
}

// The salon with every strand hanging from its root, as the default hairstyle mostly does.
std::vector<Sprite> hairSalon() {
  std::vector<Sprite> sprites = {{"HV_Background.png", 384, 512, 1, 1, squash::hairBackground}};
  const Color tint{255 / 255.0, 208 / 255.0, 26 / 255.0};
  auto strand = [&](Point root, double anchorY, double rotation) {
    Sprite piece{"HV_Straight_Hair_1.png", root.x, root.y};
    piece.anchorY = anchorY;
    piece.rotation = rotation;
    piece.tint = tint;
    return piece;
  };
  for (Point root : backHairRoots()) {
    sprites.push_back(strand(root, 0.04, 180 + (kSalonHead.cx - root.x) * 0.12));
  }
  for (const SalonPart& part : salonParts()) {
    if (std::string(part.image) == "HV_Character_EyeAnimation2.png") continue;
    sprites.push_back({part.image, part.layer.x, part.layer.y, squash::hairCharacter});
  }
  for (Point root : frontHairRoots()) {
    sprites.push_back(strand(root, 0.03, 180 + (kSalonHead.cx - root.x) * 0.25));
  }
  sprites.push_back({"HV_Tool_Panel.png", 384, 0, 1, 1, 1, 0.5, 0});
  sprites.push_back({"HV_Panel_ShampooBottle.png", 123, 150});
  sprites.push_back({"HV_Panel_Towel.png", 380, 100});
  sprites.push_back({"HV_Panel_Shower.png", 600, 243, 1, 1, 1, 0.7, 0.85});
  sprites.push_back({"HV_Next_Button.png", 718, 80});
  return sprites;
}

// One look put together in the makeup studio and the wardrobe: an item number per category, 0
// for none, as the game keeps them in its globals.
struct Makeover {
  std::string name;
  int hair, eyes, blush, lashes, shadow, lips, sticker, earrings;
  int necklace, top, tail, hand, crown, background;
};

// Her plain look, then ten looks that between them show every item of every category once.
std::vector<Makeover> makeovers() {
  std::vector<Makeover> looks = {{"plain", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}};
  auto item = [](int look, int shift) { return (look + shift - 1) % 10 + 1; };
  for (int k = 1; k <= 10; ++k) {
    looks.push_back({numbered("look-%d", k), k, item(k, 3), item(k, 5), item(k, 7), item(k, 2),
                     item(k, 4), item(k, 6), item(k, 8), item(k, 1), item(k, 9), k, item(k, 3),
                     item(k, 5), (k - 1) % 4 + 1});
  }
  return looks;
}

// The part's image for item `n`, its default with none, or nothing when the part is hidden.
std::optional<std::string> partImage(const char* pattern, int n, const char* none) {
  if (n > 0) return numbered(pattern, n);
  if (none) return std::string(none);
  return std::nullopt;
}

void addPart(std::vector<Sprite>& sprites, const char* pattern, int n, const char* none, double x,
             double y, double squash) {
  if (auto image = partImage(pattern, n, none)) sprites.push_back({*image, x, y, squash});
}

// The studio as the game builds it on a tall screen, in the order of its layers.
std::vector<Sprite> makeup(const Makeover& look) {
  const double s = squash::makeup;
  std::vector<Sprite> sprites = {
      {"makeUp Background.png", 384, 512, s, 1, squash::makeupBackground},
      {"MakeUp_eye_back.png", 384, 602, s}};
  addPart(sprites, "MakeUp_EyeBoll_%d.png", look.eyes, "defualt_MakeUp_EyeBoll.png", 384, 601, s);
  sprites.push_back({"MakeUp_character.png", 386, 511, s});
  addPart(sprites, "MakeUp_EyeShadow_%d.png", look.shadow, nullptr, 385, 629, s);
  addPart(sprites, "MakeUp_Blush_%d.png", look.blush, nullptr, 384, 504, s);
  addPart(sprites, "MakeUp_Eyelash_%d.png", look.lashes, "defualt_MakeUp_Eyelash.png", 384, 622, s);
  addPart(sprites, "MakeUp_Sticker_%d.png", look.sticker, nullptr, 385, 536, s);
  addPart(sprites, "MakeUp_Lips_%d.png", look.lips, "defualt_MakeUp_Lips.png", 384, 459, s);
  addPart(sprites, "MakeUp_Hair_%d.png", look.hair, "defualt_MakeUp_Hair.png", 281, 391.5, s);
  addPart(sprites, "MakeUp_Earing_%d.png", look.earrings, nullptr, 384, 457, s);
  const std::vector<Sprite> panels = {{"MakeupView_panel1_I5.png", 384, -10, s},
                                      {"MakeupView_previous.png", 44, 90, s},
                                      {"MakeupView_next.png", 723, 90, s},
                                      {"MkUp_Tool_1.png", 225, 105 - 90, s},
                                      {"MkUp_Tool_2.png", 515, 105 - 90, s},
                                      {"MakeUp_panel.png", 677, 652 - 100, s},
                                      {"up_arrow.png", 699, 925 - 100, s},
                                      {"down_arrow.png", 699, 370 - 100, s}};
  sprites.insert(sprites.end(), panels.begin(), panels.end());
  for (int i = 1; i <= 3; ++i) {
    sprites.push_back({numbered("MkUp_Thumb_Hair_%d.png", i), 698, 791.0 - 100 - (i - 1) * 150, s});
  }
  return sprites;
}

// The wardrobe on a tall screen, in the order of its layers; the buttons lifted by 150.
std::vector<Sprite> dressup(const Makeover& look) {
  const double s = squash::dressup;
  std::vector<Sprite> sprites = {
      {numbered("Drsp_Bg_%d.png", look.background), 384, 512, s, 1, squash::dressupBackground},
      {"eye_back.png", 411, 861, s}};
  addPart(sprites, "Use_Eye_%d.png", look.eyes, "Eye_defualt.png", 411, 860, s);
  sprites.push_back({"character.png", 385, 513, s});
  // the character layer's parts in the order they draw: by z, then as added
  addPart(sprites, "Use_Tail_%d.png", look.tail, "default_Tail.png", 361, 367, s);
  addPart(sprites, "Use_Top_%d.png", look.top, "default_Top.png", 413, 700, s);
  addPart(sprites, "Use_Lips_%d.png", look.lips, "defualt_Lips.png", 411, 826, s);
  addPart(sprites, "Use_Eyeshadow_%d.png", look.shadow, nullptr, 410, 867, s);
  addPart(sprites, "Use_Necklaces_%d.png", look.necklace, nullptr, 422, 781, s);
  addPart(sprites, "Use_Eyelash_%d.png", look.lashes, "Eyelash_defualt.png", 410, 864, s);
  addPart(sprites, "Use_Blush_%d.png", look.blush, nullptr, 409, 840, s);
  addPart(sprites, "Use_FaceSticker_%d.png", look.sticker, nullptr, 410, 844, s);
  sprites.push_back({"character_hand Back.png", 394, 677, s});
  addPart(sprites, "Use_HandBack_%d.png", look.hand, "defaullt_Use_HandBack.png", 403, 683, s);
  addPart(sprites, "Use_Hair_%d.png", look.hair, "defualt_hair.png", 384, 814, s);
  addPart(sprites, "Use_Earing_%d.png", look.earrings, nullptr, 411, 823, s);
  addPart(sprites, "Use_Crown_%d.png", look.crown, nullptr, 408, 945, s);
  sprites.push_back({"character_hand Front.png", 394, 677, s});
  addPart(sprites, "Use_HandFront_%d.png", look.hand, "default_Use_HandFront.png", 403, 683, s);
  const double lift = 150;
  const std::vector<Sprite> panels = {{"done.png", 152, 844 + lift, s},
                                      {"Right_panel.png", 685, 564, s},
                                      {"up_arrow.png", 699, 925, s},
                                      {"down_arrow.png", 699, 216, s},
                                      {"Background_button.png", 698, 79, s}};
  sprites.insert(sprites.end(), panels.begin(), panels.end());
  for (int j = 1; j <= 6; ++j) {
    sprites.push_back({numbered("Tool_%d.png", j), 84, 713.0 - (j - 1) * 120 + lift, s});
  }
  for (int i = 1; i <= 3; ++i) {
    sprites.push_back({numbered("Thumb_Hair_%d.png", i), 698, 771.0 - (i - 1) * 200, s});
  }
  return sprites;
}

}  // namespace

bool writeComposites(const fs::path& assetFolder, const fs::path& folder) {
  fs::create_directories(folder);
  const std::pair<const char*, std::vector<Sprite>> screens[] = {
      {"main-menu", mainMenu()}, {"level-selection", levelSelection()},
      {"language-popup", languagePopup()}, {"spa", spa()}, {"spa-mask", spaMasked()},
      {"hair-salon", hairSalon()}};
  bool written = true;
  for (const auto& [name, sprites] : screens) {
    written = writeScreen(assetFolder, folder / ("composite-" + std::string(name) + ".png"),
                          sprites) && written;
  }
  // the studio and the wardrobe with the same looks, so a look can be checked on both figures;
  // the small figure's face and hand also magnified
  const std::vector<CloseUp> figureCloseUps = {{"face", 300, 100, 220, 180, 4},
                                               {"hand", 300, 260, 200, 170, 4}};
  for (const Makeover& look : makeovers()) {
    const std::string& name = look.name;
    written = writeScreen(assetFolder, folder / ("composite-makeup-" + name + ".png"),
                          makeup(look)) && written;
    written = writeScreen(assetFolder, folder / ("composite-dress-up-" + name + ".png"),
                          dressup(look), figureCloseUps) && written;
  }
  return written;
}

}  // namespace assets
