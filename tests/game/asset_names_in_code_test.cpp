// Every asset name the game's code asks for is one the generator makes: the names are scanned
// from the quoted file names in Classes/, the way a reader would find them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "asset_reading.h"

namespace {

namespace fs = std::filesystem;

// Names in the code that are not assets: the shared picture the game writes, and the spa's
// layout file, which nothing in the game loads.
const std::set<std::string> kNotLoaded = {"Image_Save.png", "SpaConfig.plist"};

std::set<std::string> quotedAssetNames(const fs::path& folder) {
  std::set<std::string> names;
  if (!fs::is_directory(folder)) return names;
  const std::regex quoted(R"re("([^"\n]+\.(png|mp3|plist))")re");
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(folder)) {
    std::string extension = file.path().extension().string();
    if (extension != ".cpp" && extension != ".h") continue;
    std::ifstream in(file.path());
    std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (std::sregex_iterator match(source.begin(), source.end(), quoted), end; match != end;
         ++match) {
      names.insert((*match)[1].str());
    }
  }
  return names;
}

// A "%d" name is covered when the manifest holds it printed with some number.
bool inManifest(const std::string& name, const std::vector<std::string>& manifest) {
  std::size_t hole = name.find("%d");
  if (hole == std::string::npos) {
    return std::find(manifest.begin(), manifest.end(), name) != manifest.end();
  }
  for (int n = 0; n <= 10; ++n) {
    std::string printed = name;
    printed.replace(hole, 2, std::to_string(n));
    if (std::find(manifest.begin(), manifest.end(), printed) != manifest.end()) return true;
  }
  return false;
}

TEST(AssetNames, EveryNameTheGameLoadsIsInTheManifest) {
  std::set<std::string> names = quotedAssetNames(SHELLORA_GAME_SOURCES);
  if (names.empty()) GTEST_SKIP() << "the game's code names no asset yet";
  std::vector<std::string> manifest = asset_test::manifestNames();
  for (const std::string& name : names) {
    if (kNotLoaded.contains(name)) continue;
    EXPECT_TRUE(inManifest(name, manifest)) << "the game loads \"" << name
                                            << "\", which the generator does not make";
  }
}

}  // namespace
