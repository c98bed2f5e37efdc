#include "composites.h"

#include <optional>
#include <string>
#include <vector>

#include "catalog.h"
#include "composite_picture.h"
#include "level_cards.h"

namespace assets {

namespace {

namespace fs = std::filesystem;

// A magnified part of a screen (in screen pixels), for parts too small to judge at full size;
// written beside the screen with `suffix` added to its name.
struct CloseUp {
  const char* suffix;
  double x, y, w, h, zoom;
};

// The screen, and its close-ups beside it with their suffix added to its name.
bool writeScreen(const fs::path& assetFolder, const fs::path& file,
                 const std::vector<Sprite>& sprites, const std::vector<CloseUp>& closeUps = {}) {
  CompositePicture picture(assetFolder);
  picture.fill(Color{0.2, 0.2, 0.2});
  picture.draw(sprites);
  bool written = picture.write(file);
  for (const CloseUp& closeUp : closeUps) {
    fs::path name = file.parent_path() /
                    (file.stem().string() + "-" + closeUp.suffix + file.extension().string());
    written = picture.writeMagnified(name, closeUp.x, closeUp.y, closeUp.w, closeUp.h,
                                     closeUp.zoom) &&
              written;
  }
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
  std::vector<Sprite> sprites = {{"LvlBg.png", 384, 512, s, 1, squash::menuBackground}};
  for (const LevelCardPlace& card : levelCards()) {
    sprites.push_back({card.image, card.at.x, card.at.y, s, 1, 1, 0.5, 0.5, card.rotation});
  }
  sprites.push_back({"Setting_prev.png", 70, 950, s, 0.98, 1});
  sprites.push_back({"Mainscrn_multi.png", 190, 1150, s});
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
      {"language-popup", languagePopup()}};
  bool written = true;
  for (const auto& [name, sprites] : screens) {
    written = writeScreen(assetFolder, folder / ("composite-" + std::string(name) + ".png"),
                          sprites) && written;
  }
  // the studio and the wardrobe with the same looks, so a look can be checked on both figures;
  // the small figure's face and hand also magnified
  const std::vector<CloseUp> figureCloseUps = {{"face", 290, 150, 240, 220, 4},
                                               {"hand", 280, 380, 240, 220, 4}};
  for (const Makeover& look : makeovers()) {
    const std::string& name = look.name;
    written = writeScreen(assetFolder, folder / ("composite-makeup-" + name + ".png"),
                          makeup(look)) && written;
    written = writeScreen(assetFolder, folder / ("composite-dress-up-" + name + ".png"),
                          dressup(look), figureCloseUps) && written;
  }
  written = writeSpaComposites(assetFolder, folder) && written;
  return writeHairSalonComposites(assetFolder, folder) && written;
}

}  // namespace assets
