// The hair salon's pictures against the way the level uses them: the strands are one size with
// their root at the game's anchor and pale enough to take their tint, the dryer's frames differ,
// and the face's parts, placed from the layout file, line up on the body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "placed_image.h"

namespace {

using namespace asset_test;

const char* const kStrands[] = {"HV_Straight_Hair_1.png", "HV_Straight_Hair_2.png",
                                "HV_Curl_Hair_1.png",     "HV_Curl_Hair_2.png",
                                "HV_Soft_Curl_Hair_1.png", "HV_Soft_Curl_Hair_2.png"};

Image mustDecode(const std::string& name) {
  std::optional<Image> image = decodePng(assetFolder() / name);
  EXPECT_TRUE(image) << name;
  return image ? *image : Image{};
}

int opaqueInRow(const Image& image, int row) {
  int count = 0;
  for (int x = 0; x < image.width; ++x) count += image.alphaAt(x, row) > 128;
  return count;
}

TEST(HairSalonArt, StrandsShareOneSizeWithTheRootAtTheAnchorAndTheTipAtTheTop) {
  Image first = mustDecode(kStrands[0]);
  for (const char* name : kStrands) {
    Image strand = mustDecode(name);
    ASSERT_EQ(strand.width, first.width) << name;
    ASSERT_EQ(strand.height, first.height) << name << ": the cutting tools divide by it";
    // front strands turn about (0.5, 0.03), back strands about (0.5, 0.04)
    for (double anchor : {0.03, 0.04}) {
      int row = static_cast<int>(strand.height * (1 - anchor));
      EXPECT_GT(strand.alphaAt(strand.width / 2, row), 128) << name << " has no root at " << anchor;
    }
    // the lock reaches the top, so a cut to d / h ends at the finger
    int top = 0;
    while (top < strand.height && opaqueInRow(strand, top) == 0) ++top;
    EXPECT_LT(top, strand.height * 0.02) << name << " stops short of the top";
    // and it tapers: narrow near its tip, full near its root
    EXPECT_LT(opaqueInRow(strand, strand.height / 10) * 2,
              opaqueInRow(strand, strand.height * 9 / 10))
        << name << " does not taper";
  }
}

// The game tints the strands (255, 208, 26) and with the bottles' colours; a pale grey lock
// takes the tint as its colour.
TEST(HairSalonArt, StrandsAndTheBottleBodyArePaleGreysForTheirTint) {
  std::vector<std::string> tinted(std::begin(kStrands), std::end(kStrands));
  tinted.push_back("HV_Color_Bottle_Part2.png");
  for (const std::string& name : tinted) {
    Image image = mustDecode(name);
    double weight = 0, light = 0, spread = 0;
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
      const unsigned char* p = &image.rgba[i];
      double alpha = p[3] / 255.0;
      weight += alpha;
      light += alpha * (p[0] + p[1] + p[2]) / (3 * 255.0);
      spread += alpha * (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]})) / 255.0;
    }
    ASSERT_GT(weight, 0) << name;
    EXPECT_GT(light / weight, 0.7) << name << " is too dark to take its tint";
    EXPECT_LT(spread / weight, 0.06) << name << " has a colour of its own";
  }
}

TEST(HairSalonArt, TheDryersSecondFrameMovesTheLock) {
  for (int style = 0; style < 3; ++style) {
    Image still = mustDecode(kStrands[2 * style]), blown = mustDecode(kStrands[2 * style + 1]);
    ASSERT_EQ(still.rgba.size(), blown.rgba.size());
    int changed = 0;
    for (std::size_t i = 3; i < still.rgba.size(); i += 4) {
      changed += std::abs(still.rgba[i] - blown.rgba[i]) > 64;
    }
    EXPECT_GT(changed, still.width * still.height / 40) << kStrands[2 * style];
  }
}

class SalonLayout : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(loadPlist(assetFolder() / "HairSalonConfig.plist", layout_)); }

  PlacedImage part(const char* key, const char* image) {
    auto at = dictEntries(layout_.root[key]);
    double x = std::strtod(at["PosX"]->GetText(), nullptr);
    double y = std::strtod(at["PosY"]->GetText(), nullptr);
    std::optional<PlacedImage> placedPart = placed(image, x, y);
    EXPECT_TRUE(placedPart) << image;
    return placedPart ? *placedPart : PlacedImage{};
  }

  Plist layout_;
};

// The eyes lie under the body in the character layer, so the body must be open over them; the
// lips and brows lie on her skin, and the closed lids cover the eyes.
TEST_F(SalonLayout, FacePartsLineUpOnTheBody) {
  PlacedImage body = part("Character_Body", "HV_Character_Body.png");
  PlacedImage whites = part("Character_EyeWhitePart", "HV_Character_EyeWhitePart.png");
  PlacedImage closed = part("Character_EyeAnimation", "HV_Character_EyeAnimation1.png");
  for (auto [key, image] : {std::pair{"Character_EyeLance1", "HV_Character_EyeLance_L.png"},
                            std::pair{"Character_EyeLance2", "HV_Character_EyeLance_R.png"}}) {
    PlacedImage lens = part(key, image);
    EXPECT_EQ(body.alphaAt(lens.x, lens.y), 0) << "the body covers " << image;
    EXPECT_EQ(whites.alphaAt(lens.x, lens.y), 255) << image << " lies off the eye white";
    EXPECT_EQ(lens.alphaAt(lens.x, lens.y), 255) << image;
    EXPECT_GT(closed.alphaAt(lens.x, lens.y), 128) << "the closed lids miss " << image;
  }
  for (auto [key, image] : {std::pair{"Character_Lips", "HV_Lips_Normal.png"},
                            std::pair{"Character_EyeBrow", "HV_Eyebrow_Normal.png"}}) {
    PlacedImage piece = part(key, image);
    EXPECT_EQ(body.alphaAt(piece.x, piece.y), 255) << image << " is not on her face";
  }
}

// The cap over her crown is where the front strands grow above her face's outline: opaque just
// above the outline, and faded out into her forehead at its foot, where the body shows through.
// It is a pale grey, as the strands are, for the game to tint with their colour.
TEST_F(SalonLayout, TheHairCapCoversHerCrownAndFadesIntoHerForehead) {
  PlacedImage body = part("Character_Body", "HV_Character_Body.png");
  PlacedImage cap = part("Character_HairCap", "HV_Character_HairCap.png");
  double crown = body.bottom() + body.image.height - 1;
  while (crown > body.bottom() && body.alphaAt(cap.x, crown) == 0) --crown;  // her outline's top
  EXPECT_EQ(cap.alphaAt(cap.x, crown + 4), 255) << "no cap over the top of her head";
  EXPECT_EQ(cap.alphaAt(cap.x, cap.bottom() + 1), 0) << "the cap ends in a hard edge";
  EXPECT_EQ(body.alphaAt(cap.x, cap.bottom() + 1), 255) << "the cap's foot is off her forehead";
  for (double across : {-0.3, 0.0, 0.3}) {
    int x = cap.image.width / 2 + static_cast<int>(across * cap.image.width);
    const unsigned char* p = &cap.image.rgba[4 * (x + cap.image.width * (cap.image.height / 3))];
    EXPECT_EQ(p[0], p[1]) << "the cap has a colour of its own";
    EXPECT_EQ(p[1], p[2]) << "the cap has a colour of its own";
    EXPECT_GT(p[0], 170) << "the cap is too dark to take its tint";
  }
}

}  // namespace
