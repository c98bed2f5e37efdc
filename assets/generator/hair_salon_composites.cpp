// The hair salon's review pictures: her default hairdo built from its strands at the roots of
// the layout file, moved as the game moves them; the three styles dyed and cut; her
// expressions; the tools in use; and the five panel pages.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "composite_picture.h"
#include "composites.h"
#include "HairSalonStrandRoots.h"
#include "hair_salon_layout.h"

namespace assets {

namespace {

namespace fs = std::filesystem;

constexpr Color kDefaultTint = Color::hex(0xffd01a);  // (255, 208, 26)
constexpr Color kBottles[6] = {Color::hex(0x87cefa), Color::hex(0xb8866f), Color::hex(0x8af31a),
                               Color::hex(0xda70d6), Color::hex(0x1a9fca), Color::hex(0x0644b9)};

struct Hairdo {
  const char* texture = nullptr;  // every strand in this image, rather than its own style's
  Color tint = kDefaultTint;
  double longest = 1;           // a cut all round: no strand longer than this
  double shavedAbove = 1e9;     // front strands rooted higher than this are razored off
  bool washed = false;          // showered: every strand hangs straight down, dripping
};

const char* strandImage(int style) {
  switch (style) {
    case hair_salon::kCurly: return "HV_Curl_Hair_1.png";
    case hair_salon::kSoftCurly: return "HV_Soft_Curl_Hair_1.png";
    default: return "HV_Straight_Hair_1.png";
  }
}

// Strand i of a layer as the salon first shows it: its row of the default hairdo or, past the
// table's rows, straight and full length, turned away from where the dryer's first pass blows.
hair_salon::DefaultStrand defaultStrand(bool front, int i, Point root) {
  int styled = front ? hair_salon::kStyledFrontStrands : hair_salon::kStyledBackStrands;
  if (i < styled) {
    return front ? hair_salon::defaultFrontStrand(i) : hair_salon::defaultBackStrand(i);
  }
  double away = std::atan2(1003 - root.y, 283 - root.x) * 180 / M_PI;
  return {static_cast<float>(270 - away), 1.0f, hair_salon::kStraight};
}

Sprite strand(const Hairdo& hairdo, bool front, int i, Point root) {
  hair_salon::DefaultStrand look = defaultStrand(front, i, root);
  Sprite piece{hairdo.texture ? hairdo.texture : strandImage(look.style), root.x, root.y};
  piece.anchorY = front ? 0.03 : 0.04;
  piece.rotation = hairdo.washed ? 180 : look.rotation;
  piece.scaleY = std::min<double>(look.length, hairdo.longest);
  piece.tint = hairdo.tint;
  return piece;
}

// The back strands, the character and the front strands as the salon layers them: the front
// strands in the order the dryer's first pass leaves them, nearer (283, 1003) on top.
void drawCharacter(CompositePicture& picture, const Hairdo& hairdo,
                   const char* brows = "HV_Eyebrow_Normal.png",
                   const char* lips = "HV_Lips_Normal.png", bool eyesClosed = false) {
  std::vector<Point> back = storedBackRoots();
  for (std::size_t i = 0; i < back.size(); ++i) {
    picture.draw(strand(hairdo, false, static_cast<int>(i), hair_salon::placedBackRoot(back[i])));
  }
  for (const SalonPart& part : salonParts()) {
    std::string image = part.image;
    if (image == "HV_Eyebrow_Normal.png") image = brows;
    if (image == "HV_Lips_Normal.png") image = lips;
    if (image == "HV_Character_EyeAnimation2.png" && eyesClosed) {
      image = "HV_Character_EyeAnimation1.png";
    }
    if (image == "HV_Character_eyelash.png" && eyesClosed) continue;
    Sprite piece{image, part.layer.x, part.layer.y, squash::hairCharacter};
    // the cap over her crown takes the colour of her strands
    if (image == "HV_Character_HairCap.png") piece.tint = hairdo.tint;
    picture.draw(piece);
  }
  struct Front {
    Sprite sprite;
    int z;
  };
  std::vector<Front> front;
  std::vector<Point> stored = storedFrontRoots();
  for (std::size_t i = 0; i < stored.size(); ++i) {
    Point root = hair_salon::placedFrontRoot(stored[i]);
    if (root.y > hairdo.shavedAbove) continue;
    double d = std::hypot(root.x - 283, root.y - 1003);
    int z = 1800 - d >= 1 ? static_cast<int>(1800 - d) : 2;
    front.push_back({strand(hairdo, true, static_cast<int>(i), root), z});
  }
  std::stable_sort(front.begin(), front.end(),
                   [](const Front& a, const Front& b) { return a.z < b.z; });
  for (const Front& f : front) picture.draw(f.sprite);
  if (!hairdo.washed) return;
  // drops along the front strands, as the shower leaves them
  for (std::size_t i = 0; i < front.size(); i += 7) {
    const Sprite& lock = front[i].sprite;
    double along = 0.25 + 0.5 * static_cast<double>(i % 5) / 4;
    picture.draw(Sprite{"HV_sprywater.png", lock.x, lock.y - along * kStrandHeight * lock.scaleY});
  }
}

void drawPanelPage(CompositePicture& picture, int page) {
  picture.draw(Sprite{"HV_Tool_Panel.png", 384, 0, 1, 1, 1, 0.5, 0});
  if (page < 5) picture.draw(Sprite{"HV_Next_Button.png", 718, 80});
  if (page > 1) picture.draw(Sprite{"HV_Prev_Button.png", 50, 80});
  const std::vector<SalonTool>& tools = salonTools();
  for (std::size_t i = 0; i < tools.size(); ++i) {
    const SalonTool& icon = tools[i];
    if (icon.page != page) continue;
    // The tool the page starts with wobbles, raised, and has no shadow.
    bool active = icon.opensPage;
    if (!active) {
      picture.draw(Sprite{"HV_Panel_Tool_Shadow.png", icon.home.x + icon.shadowShift, kSalonShadowY});
    }
    Sprite sprite{icon.icon, icon.home.x, icon.home.y + (active ? 1 : 0)};
    if (i == 2) {
      sprite.anchorX = 0.7;
      sprite.anchorY = 0.85;
    } else if (active) {
      sprite.anchorY = 0.3;
      sprite.rotation = -10;
    }
    picture.draw(sprite);
  }
  if (page != 5) return;
  Point bottle = picture.imageSize("HV_Color_Bottle_Part2.png");
  for (int i = 0; i < 6; ++i) {
    Point at{140.0 + 100 * i, 150};
    bool active = i == 0;
    if (!active) {
      picture.draw(Sprite{"HV_Panel_Tool_Shadow.png", at.x, at.y - bottle.y / 3.08, 1, 0.9, 0.9});
    }
    Sprite body{"HV_Color_Bottle_Part2.png", at.x, at.y, 1, 0.75, 0.75};
    body.tint = kBottles[i];
    Sprite cap{"HV_Color_Bottle_Part1.png", at.x, at.y, 1, 0.75, 0.75};
    for (Sprite* part : {&body, &cap}) {
      if (active) part->rotation = -10;
      picture.draw(*part);
    }
  }
}

void drawBackground(CompositePicture& picture) {
  picture.draw(Sprite{"HV_Background.png", 384, 512, 1, 1, squash::hairBackground});
}

// Her default hairdo at the start of a visit, with the hint hand on its way.
bool writeDefault(const fs::path& assetFolder, const fs::path& file) {
  CompositePicture picture(assetFolder);
  drawBackground(picture);
  drawCharacter(picture, Hairdo{});
  drawPanelPage(picture, 1);
  Sprite hand{"HV_HairSalonHand.png", 152, 499, 1, 0.7, 0.7};
  hand.rotation = 20;
  picture.draw(hand);
  return picture.write(file);
}

// The hairdos side by side: as she comes, washed, cut short, curled, dyed, in soft curls dyed
// again, and with a razored crown.
bool writeStyles(const fs::path& assetFolder, const fs::path& file) {
  const double firstRow = 240, rows = 760;
  Hairdo washed;
  washed.washed = true;
  Hairdo cut{"HV_Straight_Hair_1.png", kDefaultTint, 0.45};
  Hairdo curled{"HV_Curl_Hair_1.png"};
  Hairdo dyed{nullptr, kBottles[3]};
  Hairdo soft{"HV_Soft_Curl_Hair_2.png", kBottles[0]};
  Hairdo razored{"HV_Straight_Hair_1.png", kBottles[1]};
  razored.shavedAbove = 700;
  const Hairdo hairdos[] = {Hairdo{}, washed, cut, curled, dyed, soft, razored};
  const int count = static_cast<int>(std::size(hairdos));
  CompositePicture picture(assetFolder, count * static_cast<int>(kScreenWidth),
                           static_cast<int>(rows));
  for (int i = 0; i < count; ++i) {
    picture.window(i * kScreenWidth, 0, firstRow, rows);
    drawBackground(picture);
    drawCharacter(picture, hairdos[i]);
  }
  return picture.write(file);
}

// Her expressions with the default hairdo: normal, happy, angry, sad (with the angry lips, as
// the game shows it) and the eyes shut.
bool writeFaces(const fs::path& assetFolder, const fs::path& file) {
  const double firstRow = 360, rows = 420;
  struct Face {
    const char* brows;
    const char* lips;
    bool closed;
  };
  const Face faces[] = {{"HV_Eyebrow_Normal.png", "HV_Lips_Normal.png", false},
                        {"HV_Eyebrow_Happy.png", "HV_Lips_Happy.png", false},
                        {"HV_Eyebrow_Angry.png", "HV_Lips_Angry.png", false},
                        {"HV_Eyebrow_Sad.png", "HV_Lips_Angry.png", false},
                        {"HV_Eyebrow_Normal.png", "HV_Lips_Normal.png", true}};
  CompositePicture picture(assetFolder, 5 * static_cast<int>(kScreenWidth), static_cast<int>(rows));
  for (int i = 0; i < 5; ++i) {
    picture.window(i * kScreenWidth, 0, firstRow, rows);
    drawBackground(picture);
    drawCharacter(picture, Hairdo{}, faces[i].brows, faces[i].lips, faces[i].closed);
  }
  return picture.write(file);
}

// Tools at work over the hair: the shower with the patch it wets, the shampoo hand with its
// foam, the towel, the scissor in the hand, a colour puff; the colour page of the panel below.
bool writeToolsInUse(const fs::path& assetFolder, const fs::path& file) {
  CompositePicture picture(assetFolder);
  drawBackground(picture);
  drawCharacter(picture, Hairdo{}, "HV_Eyebrow_Happy.png", "HV_Lips_Happy.png", true);
  const Point bubbles[] = {{230, 690}, {262, 724}, {300, 700}, {250, 650}, {290, 662}};
  for (Point b : bubbles) picture.draw(Sprite{"HV_ShampooBubble.png", b.x, b.y, 1, 0.8, 0.8});
  picture.draw(Sprite{"HV_ShampooHand.png", 262, 740});
  Point shower{640, 640};
  Sprite inUse{"SV_Panel_Shower_Use.png", shower.x, shower.y};
  inUse.anchorX = 1;
  inUse.anchorY = 0.3;
  picture.draw(inUse);
  double wet = 4 * picture.imageSize("HV_Black_Dot.png").x;
  picture.outline({shower.x - 120 - wet / 2, shower.y + 11 - wet / 2, wet, wet});
  const Point drops[] = {{510, 600}, {530, 560}, {495, 520}, {545, 610}};
  for (Point d : drops) picture.draw(Sprite{"HV_sprywater.png", d.x, d.y});
  picture.draw(Sprite{"HV_Towel_On_Face.png", 250, 420});
  Sprite scissor{"HV_Scissor_In_Hand.png", 540, 470};
  scissor.anchorX = kInHandAnchor.x;
  scissor.anchorY = kInHandAnchor.y;
  picture.draw(scissor);
  Sprite puff{"HV_HairParticleImage.png", 470, 780};
  puff.tint = kBottles[3];
  picture.draw(puff);
  drawPanelPage(picture, 5);
  return picture.write(file);
}

}  // namespace

bool writeHairSalonComposites(const fs::path& assetFolder, const fs::path& folder) {
  bool written = writeDefault(assetFolder, folder / "composite-hair-salon.png");
  written = writeStyles(assetFolder, folder / "composite-hair-salon-styles.png") && written;
  written = writeFaces(assetFolder, folder / "composite-hair-salon-faces.png") && written;
  written = writeToolsInUse(assetFolder, folder / "composite-hair-salon-tools.png") && written;
  // the five pages of the tool panel, top to bottom
  return writeStrips(assetFolder, folder / "composite-hair-salon-panel.png", 5, kPictureHeight - 380,
                     380,
                     [](CompositePicture& picture, int page) {
                       drawBackground(picture);
                       drawPanelPage(picture, page);
                     }) &&
         written;
}

}  // namespace assets
