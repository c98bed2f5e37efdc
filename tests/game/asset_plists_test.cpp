// The property lists the game reads: the language table, the hair salon's layout with its strand
// roots on the drawn head, and the particle systems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "asset_reading.h"
#include "placed_image.h"

namespace {

using namespace asset_test;

double number(const tinyxml2::XMLElement* element) {
  return element && element->GetText() ? std::strtod(element->GetText(), nullptr) : 0;
}

TEST(AssetPlists, LanguageTableHoldsFiftyFiveStringsPerKey) {
  Plist table;
  ASSERT_TRUE(loadPlist(assetFolder() / "MultiLanguage.plist", table));
  ASSERT_FALSE(table.root.empty());
  ASSERT_TRUE(table.root.contains("Title"));
  for (const auto& [key, value] : table.root) {
    ASSERT_STREQ(value->Name(), "array") << key;
    int strings = 0;
    for (const tinyxml2::XMLElement* item = value->FirstChildElement(); item;
         item = item->NextSiblingElement()) {
      EXPECT_STREQ(item->Name(), "string") << key;
      EXPECT_TRUE(item->GetText() && *item->GetText()) << key << " has an empty text";
      ++strings;
    }
    EXPECT_EQ(strings, 55) << key;
  }
}

struct StrandSet {
  std::map<std::string, const tinyxml2::XMLElement*> x, y;
};

StrandSet strandSet(const Plist& layout, const char* name) {
  StrandSet set;
  auto found = layout.root.find(name);
  if (found == layout.root.end()) return set;
  auto axes = dictEntries(found->second);
  set.x = dictEntries(axes["PosX"]);
  set.y = dictEntries(axes["PosY"]);
  return set;
}

TEST(AssetPlists, HairSalonLayoutHasItsPartsAndBetween242And300StrandsPerLayer) {
  Plist layout;
  ASSERT_TRUE(loadPlist(assetFolder() / "HairSalonConfig.plist", layout));
  const char* const parts[] = {"Character_EyeWhitePart", "Character_EyeLance1",
                               "Character_EyeLance2",    "Character_Body",
                               "Character_HairCap",      "Character_EyeBrow",
                               "Character_Lips",         "Character_EyeLash",
                               "Character_EyeAnimation"};
  for (const char* part : parts) {
    auto entries = dictEntries(layout.root[part]);
    ASSERT_TRUE(entries.contains("PosX") && entries.contains("PosY")) << part;
    EXPECT_STREQ(entries["PosX"]->Name(), "string") << part;
    EXPECT_GT(number(entries["PosY"]), 0) << part;
  }
  for (const char* name : {"FrontHair", "BackHair"}) {
    StrandSet set = strandSet(layout, name);
    EXPECT_GE(set.x.size(), 242u) << name;
    EXPECT_LE(set.x.size(), 300u) << name;
    ASSERT_EQ(set.x.size(), set.y.size()) << name;
    for (std::size_t i = 0; i < set.x.size(); ++i) {
      std::string key = std::to_string(i);
      ASSERT_TRUE(set.x.contains(key) && set.y.contains(key)) << name << " lacks item " << key;
      EXPECT_STREQ(set.x[key]->Name(), "string");
    }
  }
}

// The salon moves the stored roots for the tall screen before it draws them; after those moves
// each root must sit on her head in the body picture or on the cap over her crown (both in the
// character layer, which squashes them by 0.8).
TEST(AssetPlists, StrandRootsLandOnTheDrawnScalp) {
  Plist layout;
  ASSERT_TRUE(loadPlist(assetFolder() / "HairSalonConfig.plist", layout));
  auto placedAt = [&](const char* key, const char* image) {
    auto at = dictEntries(layout.root[key]);
    return placed(image, number(at["PosX"]), number(at["PosY"]));
  };
  std::optional<PlacedImage> body = placedAt("Character_Body", "HV_Character_Body.png");
  std::optional<PlacedImage> cap = placedAt("Character_HairCap", "HV_Character_HairCap.png");
  ASSERT_TRUE(body && cap);

  auto onBody = [&](double x, double y) {
    double layerY = 512 + (y - 512) / 0.8;
    return body->alphaAt(x, layerY) > 0 || cap->alphaAt(x, layerY) > 0;
  };
  struct Layer {
    const char* name;
    bool front;
  };
  for (Layer layer : {Layer{"FrontHair", true}, Layer{"BackHair", false}}) {
    StrandSet set = strandSet(layout, layer.name);
    ASSERT_FALSE(set.x.empty());
    for (std::size_t i = 0; i < set.x.size(); ++i) {
      std::string key = std::to_string(i);
      double x = number(set.x[key]), y = number(set.y[key]);
      if (layer.front) {
        if (y > 660) y -= 68;
        if (y > 780) y -= 10;
        if (x > 580) x -= 7;
      } else if (y < 450) {
        y += 35;
      } else if (y > 720) {
        y -= 67;
      } else if (y > 660) {
        y -= 50;
      }
      EXPECT_TRUE(onBody(x, y)) << layer.name << " root " << i << " at " << x << "," << y
                                << " is off her head";
    }
  }
}

TEST(AssetPlists, ParticleListsHoldTheCommonKeysAndTheirTexture) {
  const char* const keys[] = {
      "emitterType", "maxParticles", "duration", "angle", "angleVariance", "speed",
      "speedVariance", "gravityx", "gravityy", "radialAcceleration", "tangentialAcceleration",
      "maxRadius", "minRadius", "rotatePerSecond", "particleLifespan",
      "particleLifespanVariance", "startParticleSize", "finishParticleSize", "startColorRed",
      "startColorGreen", "startColorBlue", "startColorAlpha", "finishColorRed",
      "finishColorAlpha", "rotationStart", "rotationEnd", "sourcePositionx", "sourcePositiony",
      "sourcePositionVariancex", "sourcePositionVariancey", "blendFuncSource",
      "blendFuncDestination", "textureFileName"};
  struct List {
    const char* name;
    bool burst;  // made afresh each time and never removed, so it must stop by itself
  };
  const List lists[] = {
      {"ToolCompleteParticle.plist", true}, {"PhaseCompleteParticle.plist", true},
      {"TapPartical.plist", true},          {"EatingView_OrangeFruit.plist", true},
      {"Vessa_logo2.plist", false},         {"BubbleInTheDipSee.plist", false},
      {"SprayBottle.plist", false},         {"shower_view1_particle.plist", false},
      {"ShowerI5.plist", false},            {"steamParticle.plist", false},
      {"power.plist", false},               {"drier.plist", false},
      {"magic.plist", false}};
  std::vector<std::string> manifest = manifestNames();
  for (const List& list : lists) {
    Plist particles;
    ASSERT_TRUE(loadPlist(assetFolder() / list.name, particles)) << list.name;
    for (const char* key : keys) EXPECT_TRUE(particles.root.contains(key)) << list.name << " " << key;
    const char* texture = particles.root["textureFileName"]->GetText();
    ASSERT_TRUE(texture) << list.name;
    EXPECT_NE(std::find(manifest.begin(), manifest.end(), texture), manifest.end())
        << list.name << " names " << texture;
    EXPECT_GT(number(particles.root["maxParticles"]), 0) << list.name;
    double duration = number(particles.root["duration"]);
    if (list.burst) EXPECT_GT(duration, 0) << list.name << " would emit for ever";
    else EXPECT_EQ(duration, -1) << list.name;
  }
}

// The finale's burst is fired from the spa layer's corner, (0, 0), and from the wardrobe's
// (512, 384), on her tail; its stars are born within its source variance round that point, and
// either way they must come over her: her face in the spa, all of her in the wardrobe.
TEST(AssetPlists, TheFinaleBurstFallsOverHerFromWhereEitherLevelFiresIt) {
  Plist burst;
  ASSERT_TRUE(loadPlist(assetFolder() / "PhaseCompleteParticle.plist", burst));
  double spreadX = number(burst.root["sourcePositionVariancex"]);
  double spreadY = number(burst.root["sourcePositionVariancey"]);
  struct Finale {
    const char* level;
    double x, y;                        // where the level fires it
    double left, bottom, right, top;  // her, in the level's layer
  };
  const Finale finales[] = {{"the spa", 0, 0, 170, 400, 590, 800},
                            {"the wardrobe", 512, 384, 280, 120, 520, 960}};
  for (const Finale& f : finales) {
    EXPECT_LE(f.x - spreadX, f.left) << f.level;
    EXPECT_GE(f.x + spreadX, f.right) << f.level;
    EXPECT_LE(f.y - spreadY, f.bottom) << f.level;
    EXPECT_GE(f.y + spreadY, f.top) << f.level;
  }
}

}  // namespace
