// The layered characters of the makeup studio and the wardrobe, checked the way the game puts
// them together: each part is a sprite at its position in the character's layer, and changing an
// item only swaps the part's texture. So every image of a part must share one pixel size, and,
// placed at the part's position, must land where it belongs on her.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "asset_reading.h"

namespace {

using namespace asset_test;

constexpr int kSolid = 160;  // the alpha from which a pixel counts as solid
constexpr int kDrawn = 48;   // and as drawn at all (blush and shadows are sheer)

std::string numbered(const std::string& pattern, int n) {
  std::string name = pattern;
  return name.replace(name.find("%d"), 2, std::to_string(n));
}

const Image& image(const std::string& name) {
  static std::map<std::string, Image> decoded;
  auto found = decoded.find(name);
  if (found == decoded.end()) {
    found = decoded.emplace(name, decodePng(assetFolder() / name).value_or(Image{})).first;
  }
  return found->second;
}

struct LayerPoint {
  double x, y;
};

// A sprite at (x, y) of its layer, anchored at its centre, unscaled, as every part of these two
// characters is.
struct Placed {
  std::string name;
  double x, y;
  mutable const Image* decoded = nullptr;

  const Image& picture() const {
    if (!decoded) decoded = &image(name);
    return *decoded;
  }
  LayerPoint pixelCentre(int i, int j) const {
    return {x - picture().width / 2.0 + i + 0.5, y + picture().height / 2.0 - j - 0.5};
  }
  // The pixel of the picture under `p`, if it lies on the picture.
  std::optional<std::pair<int, int>> pixelUnder(LayerPoint p) const {
    const Image& s = picture();
    int i = static_cast<int>(std::floor(p.x - (x - s.width / 2.0)));
    int j = static_cast<int>(std::floor(y + s.height / 2.0 - p.y));
    if (i < 0 || j < 0 || i >= s.width || j >= s.height) return std::nullopt;
    return std::pair{i, j};
  }
  int alphaAt(LayerPoint p) const {
    std::optional<std::pair<int, int>> pixel = pixelUnder(p);
    return pixel ? picture().alphaAt(pixel->first, pixel->second) : 0;
  }
  // The first row from the top with a drawn pixel.
  int topRow() const {
    const Image& p = picture();
    for (int j = 0; j < p.height; ++j) {
      for (int i = 0; i < p.width; ++i) {
        if (p.alphaAt(i, j) >= kSolid) return j;
      }
    }
    return p.height;
  }
};

// The share of the part's drawn pixels that lie over a solid pixel of one of `under`.
double shareOver(const Placed& part, const std::vector<Placed>& under) {
  const Image& p = part.picture();
  long drawn = 0, over = 0;
  for (int j = 0; j < p.height; ++j) {
    for (int i = 0; i < p.width; ++i) {
      if (p.alphaAt(i, j) < kDrawn) continue;
      ++drawn;
      LayerPoint at = part.pixelCentre(i, j);
      for (const Placed& sprite : under) {
        if (sprite.alphaAt(at) >= kSolid) {
          ++over;
          break;
        }
      }
    }
  }
  EXPECT_GT(drawn, 0) << part.name << " draws nothing";
  return drawn ? static_cast<double>(over) / drawn : 0;
}

// A part of one of the two characters: its numbered images, the image the game creates its
// sprite with, and its position.
struct Part {
  const char* pattern;
  const char* createdWith;
  double x, y;
};

const std::vector<Part> kParts = {
    // the makeup studio
    {"MakeUp_Hair_%d.png", "defualt_MakeUp_Hair.png", 281, 391.5},
    {"MakeUp_EyeBoll_%d.png", "defualt_MakeUp_EyeBoll.png", 384, 601},
    {"MakeUp_Blush_%d.png", "MakeUp_Blush_1.png", 384, 504},
    {"MakeUp_Eyelash_%d.png", "defualt_MakeUp_Eyelash.png", 384, 622},
    {"MakeUp_EyeShadow_%d.png", "MakeUp_EyeShadow_1.png", 385, 629},
    {"MakeUp_Lips_%d.png", "defualt_MakeUp_Lips.png", 384, 459},
    {"MakeUp_Sticker_%d.png", "MakeUp_Sticker_1.png", 385, 536},
    {"MakeUp_Earing_%d.png", "MakeUp_Earing_2.png", 384, 457},
    // the wardrobe
    {"Use_Hair_%d.png", "defualt_hair.png", 384, 814},
    {"Use_Necklaces_%d.png", "Use_Necklaces_1.png", 422, 781},
    {"Use_Top_%d.png", "default_Top.png", 413, 700},
    {"Use_Tail_%d.png", "default_Tail.png", 361, 367},
    {"Use_HandBack_%d.png", "defaullt_Use_HandBack.png", 403, 683},
    {"Use_HandFront_%d.png", "default_Use_HandFront.png", 403, 683},
    {"Use_Crown_%d.png", "Use_Crown_1.png", 408, 945},
    {"Use_Eye_%d.png", "Eye_defualt.png", 411, 860},
    {"Use_Lips_%d.png", "defualt_Lips.png", 411, 826},
    {"Use_Eyelash_%d.png", "Eyelash_defualt.png", 410, 864},
    {"Use_Earing_%d.png", "Use_Earing_1.png", 411, 823},
    {"Use_Eyeshadow_%d.png", "Use_Eyeshadow_1.png", 410, 867},
    {"Use_Blush_%d.png", "Use_Blush_1.png", 409, 840},
    {"Use_FaceSticker_%d.png", "Use_FaceSticker_1.png", 410, 844},
};

// Her own pictures, which every part is laid over.
struct Character {
  Placed body, eyeWhites;
};
const Character kStudio{{"MakeUp_character.png", 386, 511}, {"MakeUp_eye_back.png", 384, 602}};
const Character kFigure{{"character.png", 385, 513}, {"eye_back.png", 411, 861}};

const Character& characterOf(const Part& part) {
  return std::string(part.pattern).rfind("MakeUp_", 0) == 0 ? kStudio : kFigure;
}

// Every image a part can show: its items 1 to 10 and the one it is created with.
std::vector<Placed> imagesOf(const Part& part) {
  std::vector<Placed> images{{part.createdWith, part.x, part.y}};
  for (int n = 1; n <= 10; ++n) images.push_back({numbered(part.pattern, n), part.x, part.y});
  return images;
}

const Part& part(const std::string& pattern) {
  for (const Part& each : kParts) {
    if (pattern == each.pattern) return each;
  }
  throw std::invalid_argument("no part " + pattern);
}

TEST(CharacterParts, EveryImageOfAPartHasThePixelSizeItIsCreatedWith) {
  for (const Part& each : kParts) {
    const Image& first = image(each.createdWith);
    ASSERT_GT(first.width, 0) << each.createdWith;
    for (const Placed& other : imagesOf(each)) {
      EXPECT_EQ(other.picture().width, first.width) << other.name << " beside " << each.createdWith;
      EXPECT_EQ(other.picture().height, first.height) << other.name << " beside "
                                                      << each.createdWith;
    }
  }
}

// A part drawn up to its image's edge would be cut off there on screen.
TEST(CharacterParts, NoPartIsCutAtItsImageEdge) {
  for (const Part& each : kParts) {
    for (const Placed& placed : imagesOf(each)) {
      const Image& p = placed.picture();
      int touching = 0;
      for (int i = 0; i < p.width; ++i) {
        touching += p.alphaAt(i, 0) > 0 || p.alphaAt(i, p.height - 1) > 0;
      }
      for (int j = 0; j < p.height; ++j) {
        touching += p.alphaAt(0, j) > 0 || p.alphaAt(p.width - 1, j) > 0;
      }
      EXPECT_EQ(touching, 0) << placed.name;
    }
  }
}

TEST(CharacterParts, MakeupAndClothesLieOnHer) {
  struct OnHer {
    const char* pattern;
    double share;  // of the part's drawn pixels that must lie on her or on her eye whites
  };
  const OnHer rules[] = {
      {"MakeUp_Blush_%d.png", 0.97},    {"MakeUp_Eyelash_%d.png", 0.95},
      {"MakeUp_EyeShadow_%d.png", 0.97}, {"MakeUp_Lips_%d.png", 0.97},
      {"MakeUp_Sticker_%d.png", 0.97},  {"Use_Blush_%d.png", 0.97},
      {"Use_Eyelash_%d.png", 0.9},      {"Use_Eyeshadow_%d.png", 0.97},
      {"Use_Lips_%d.png", 0.97},        {"Use_FaceSticker_%d.png", 0.97},
      {"Use_Necklaces_%d.png", 0.95},   {"Use_Top_%d.png", 0.95},
      // a bracelet round her wrist, its charm hanging below it
      {"Use_HandFront_%d.png", 0.5},
  };
  for (const OnHer& rule : rules) {
    const Part& each = part(rule.pattern);
    const Character& her = characterOf(each);
    for (const Placed& placed : imagesOf(each)) {
      EXPECT_GE(shareOver(placed, {her.body, her.eyeWhites}), rule.share) << placed.name;
    }
  }
}

// The clear pixels of `picture` that the picture closes round, as her eye openings are, apart
// from those open to the edge of the picture (around her, between her head and her ears), which
// are found by filling in from the edge.
std::vector<bool> enclosedClearPixels(const Image& picture, int clear) {
  const int w = picture.width, h = picture.height;
  std::vector<bool> enclosed(static_cast<std::size_t>(w) * h);
  for (int j = 0; j < h; ++j) {
    for (int i = 0; i < w; ++i) enclosed[j * w + i] = picture.alphaAt(i, j) < clear;
  }
  std::vector<std::pair<int, int>> open;
  auto reach = [&](int i, int j) {
    if (i < 0 || j < 0 || i >= w || j >= h || !enclosed[j * w + i]) return;
    enclosed[j * w + i] = false;
    open.push_back({i, j});
  };
  for (int i = 0; i < w; ++i) {
    reach(i, 0);
    reach(i, h - 1);
  }
  for (int j = 0; j < h; ++j) {
    reach(0, j);
    reach(w - 1, j);
  }
  while (!open.empty()) {
    auto [i, j] = open.back();
    open.pop_back();
    reach(i + 1, j);
    reach(i - 1, j);
    reach(i, j + 1);
    reach(i, j - 1);
  }
  return enclosed;
}

// The eye colour shows through her transparent eye openings over the eye whites, and the whites
// fill the openings, so the background never shows through her eyes.
TEST(CharacterParts, IrisesShowThroughTheEyeOpeningsOverTheWhites) {
  for (const char* irises : {"MakeUp_EyeBoll_%d.png", "Use_Eye_%d.png"}) {
    const Part& each = part(irises);
    const Character& her = characterOf(each);
    for (const Placed& iris : imagesOf(each)) {
      EXPECT_GE(shareOver(iris, {her.eyeWhites}), 0.98) << iris.name << " lies off the whites";
      EXPECT_LE(shareOver(iris, {her.body}), 0.4) << iris.name << " is hidden by her skin";
    }
    const Image& whites = her.eyeWhites.picture();
    const std::vector<bool> eyeOpenings = enclosedClearPixels(her.body.picture(), 64);
    long openings = 0, holes = 0;
    for (int j = 0; j < whites.height; ++j) {
      for (int i = 0; i < whites.width; ++i) {
        auto body = her.body.pixelUnder(her.eyeWhites.pixelCentre(i, j));
        if (!body || !eyeOpenings[body->second * her.body.picture().width + body->first]) continue;
        ++openings;
        holes += whites.alphaAt(i, j) < 200;
      }
    }
    EXPECT_GT(openings, 0) << her.body.name << " has no eye openings";
    EXPECT_LE(holes, openings / 50) << her.body.name << " shows the background through its eyes";
  }
}

// Just below the top of her head: the middle of the highest drawn row of her picture.
LayerPoint crownOfHead(const Placed& body) {
  const Image& p = body.picture();
  int top = body.topRow();
  double sum = 0;
  int count = 0;
  for (int i = 0; i < p.width; ++i) {
    if (p.alphaAt(i, top) >= kSolid) {
      sum += i;
      ++count;
    }
  }
  return body.pixelCentre(static_cast<int>(sum / std::max(count, 1)), top + 4);
}

TEST(CharacterParts, EveryHairstyleCoversTheTopOfHerHead) {
  for (const char* hair : {"MakeUp_Hair_%d.png", "Use_Hair_%d.png"}) {
    const Part& each = part(hair);
    LayerPoint crown = crownOfHead(characterOf(each).body);
    for (const Placed& style : imagesOf(each)) {
      EXPECT_GE(style.alphaAt(crown), 200) << style.name << " leaves the top of her head bare";
    }
  }
}

TEST(CharacterParts, CrownsSitOnHerHair) {
  const Placed ownHair{"defualt_hair.png", 384, 814};
  for (const Placed& crown : imagesOf(part("Use_Crown_%d.png"))) {
    EXPECT_GE(shareOver(crown, {ownHair}), 0.2) << crown.name << " floats above her hair";
  }
}

// Their top edge rests on her: the earrings' hooks on her ears, the tail on her waist (its frill
// flares out a little wider than her waist).
TEST(CharacterParts, TailAndEarringsHangFromHer) {
  struct Hanging {
    const char* pattern;
    double share;  // of the top edge that must lie on her
  };
  for (const Hanging& rule : {Hanging{"Use_Tail_%d.png", 0.85}, Hanging{"Use_Earing_%d.png", 1},
                              Hanging{"MakeUp_Earing_%d.png", 1}}) {
    const Part& each = part(rule.pattern);
    const Placed& body = characterOf(each).body;
    for (const Placed& placed : imagesOf(each)) {
      const Image& p = placed.picture();
      int top = placed.topRow(), drawn = 0, onHer = 0;
      for (int i = 0; i < p.width; ++i) {
        if (p.alphaAt(i, top) < kSolid) continue;
        ++drawn;
        onHer += body.alphaAt(placed.pixelCentre(i, top)) >= kSolid;
      }
      ASSERT_GT(drawn, 0) << placed.name;
      EXPECT_GE(onHer, rule.share * drawn) << placed.name << " does not hang from her";
    }
  }
}

}  // namespace
