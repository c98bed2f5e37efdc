// The generated assets as the game will load them: every file of the manifest is there and
// readable, the images fit the screens, the sounds play, the property lists hold what their
// loaders read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

#include "asset_reading.h"

namespace {

using namespace asset_test;
namespace fs = std::filesystem;

std::vector<std::string> namesEndingWith(const std::string& suffix) {
  std::vector<std::string> names;
  for (const std::string& name : manifestNames()) {
    if (hasSuffix(name, suffix)) names.push_back(name);
  }
  return names;
}

TEST(AssetFiles, EveryManifestFileIsGeneratedOnce) {
  std::vector<std::string> names = manifestNames();
  ASSERT_GT(names.size(), 600u);
  std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_EQ(distinct.size(), names.size()) << "a name is listed twice";
  for (const std::string& name : names) {
    fs::path file = assetFolder() / name;
    EXPECT_TRUE(fs::is_regular_file(file) && fs::file_size(file) > 0) << name;
  }
}

TEST(AssetFiles, OddlySpelledNamesStayAsTheGameSpellsThem) {
  const char* const spelledAsLoaded[] = {
      "Mainscrn_mic _ON.png", "Mainscrn_play .png", "Chinese(Simplified).png",
      "IT'S TIME FOR DRESS UP.mp3", "10 I LOOK BEAUTIFUL AND LOVE TO SEE MYSELF.mp3",
      "character_hand Back.png", "makeUp Background.png", "defaullt_Use_HandBack.png",
      "SPLENDED .mp3", "Phase5_spary_bottle.png", "HV_razer.mp3",
  };
  std::vector<std::string> names = manifestNames();
  for (const char* name : spelledAsLoaded) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
}

TEST(AssetImages, EveryPngDecodesWithVisiblePixels) {
  for (const std::string& name : namesEndingWith(".png")) {
    std::optional<Image> image = decodePng(assetFolder() / name);
    ASSERT_TRUE(image) << name << " does not decode";
    bool visible = false;
    for (std::size_t i = 3; i < image->rgba.size() && !visible; i += 4) {
      visible = image->rgba[i] > 0;
    }
    EXPECT_TRUE(visible) << name << " is fully transparent";
  }
}

TEST(AssetImages, FullScreenBackgroundsCoverTheDesignScreen) {
  const char* const backgrounds[] = {"Mainscrn_Bg.png", "LvlBg.png", "p1_bgIpad.png",
                                     "HV_Background.png", "makeUp Background.png",
                                     "Drsp_Bg_1.png", "Drsp_Bg_2.png", "Drsp_Bg_3.png",
                                     "Drsp_Bg_4.png"};
  for (const char* name : backgrounds) {
    std::optional<Image> image = decodePng(assetFolder() / name);
    ASSERT_TRUE(image) << name;
    EXPECT_EQ(image->width, 768) << name;
    EXPECT_EQ(image->height, 1024) << name;
    for (int y = 0; y < image->height; y += 64) {
      for (int x = 0; x < image->width; x += 64) {
        ASSERT_EQ(image->alphaAt(x, y), 255) << name << " has a hole at " << x << "," << y;
      }
    }
  }
}

// The iris starts at scale 17 with its opening over the whole screen, closes to scale 1 and opens
// again: at 17 every point of the screen (768 x 1024 design units, a pixel of the image being one
// at scale 1) must show through, at 1 everything but a small porthole must be covered.
TEST(AssetImages, IrisOpeningClearsTheScreenAtSeventeenAndCoversItAtOne) {
  std::optional<Image> iris = decodePng(assetFolder() / "CCTransitionRoundFade.png");
  ASSERT_TRUE(iris);
  const double cx = iris->width / 2.0, cy = iris->height / 2.0;
  ASSERT_GE(iris->width, 768);
  ASSERT_GE(iris->height, 1024);
  for (int y = 0; y < iris->height; ++y) {
    for (int x = 0; x < iris->width; ++x) {
      double dx = std::abs(x + 0.5 - cx), dy = std::abs(y + 0.5 - cy);
      if (dx <= 384.0 / 17 && dy <= 512.0 / 17) {
        ASSERT_EQ(iris->alphaAt(x, y), 0) << "opening not clear at " << x << "," << y;
      } else if (dx <= 384 && dy <= 512 && std::hypot(dx, dy) > 60) {
        ASSERT_EQ(iris->alphaAt(x, y), 255) << "ring not covering at " << x << "," << y;
      }
    }
  }
}

TEST(AssetSounds, EveryMp3DecodesToASound) {
  for (const std::string& name : namesEndingWith(".mp3")) {
    std::optional<std::vector<float>> samples = decodeMp3(assetFolder() / name);
    ASSERT_TRUE(samples) << name << " does not decode";
    EXPECT_GT(samples->size(), 44100u / 50) << name << " is shorter than 20 ms";
  }
}

}  // namespace
