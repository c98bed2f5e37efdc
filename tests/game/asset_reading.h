// Reading the generated asset files back the way the game will: the manifest, PNG pixels,
// MP3 samples and property lists.
#pragma once

#include <tinyxml2.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace asset_test {

std::filesystem::path assetFolder();
std::vector<std::string> manifestNames();

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;  // row by row, top first
  unsigned char alphaAt(int x, int y) const { return rgba[(y * width + x) * 4 + 3]; }
};
// Decodes a PNG with libpng; nothing when it is not a readable PNG.
std::optional<Image> decodePng(const std::filesystem::path& file);

// An MP3's samples (its first channel, in -1..1) as libmpg123 decodes it, the encoder's delay
// and padding dropped as the game's decoder drops them; nothing when it does not decode.
std::optional<std::vector<float>> decodeMp3(const std::filesystem::path& file);

// A property list's root dictionary as key to value element; empty when it does not parse.
struct Plist {
  tinyxml2::XMLDocument document;
  std::map<std::string, const tinyxml2::XMLElement*> root;
};
bool loadPlist(const std::filesystem::path& file, Plist& plist);
// The entries of a <dict> element.
std::map<std::string, const tinyxml2::XMLElement*> dictEntries(const tinyxml2::XMLElement* dict);

bool hasSuffix(const std::string& name, const std::string& suffix);

}  // namespace asset_test
