/*
 * Turns the asset folder's files into plain data that tests can check. Callers join a name to the
 * folder, then decode the file as a picture, a sound or a property list. Failure comes back as an
 * empty optional or false. Property list entries are pointers into the parsed document, so they
 * last only as long as it does.
 */
#include "asset_reading.h"

#include <mpg123.h>
#include <png.h>

#include <cstdio>
#include <fstream>

namespace asset_test {

std::filesystem::path assetFolder() { return SHELLORA_ASSET_DIR; }

std::vector<std::string> manifestNames() {
  std::ifstream in(SHELLORA_ASSET_MANIFEST);
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    // The line is kept whole, so a name with inner spaces such as "Mainscrn_play .png" survives.
    if (!line.empty() && line.front() != '#') names.push_back(line);
  }
  return names;
}

std::optional<Image> decodePng(const std::filesystem::path& file) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) return std::nullopt;
  png.format = PNG_FORMAT_RGBA;
  Image image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  // The size follows the format set above, four bytes a pixel: 768 x 1024 needs 3,145,728.
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

std::optional<std::vector<float>> decodeMp3(const std::filesystem::path& file) {
  mpg123_handle* decoder = mpg123_new(nullptr, nullptr);
  if (!decoder) return std::nullopt;
  std::optional<std::vector<float>> samples;
  // Clearing the formats first leaves only 32-bit floats at the rates below, which lets the read
  // buffer be taken as floats.
  mpg123_format_none(decoder);
  for (long rate : {44100L, 22050L, 48000L, 32000L}) {
    mpg123_format(decoder, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  }
  if (mpg123_open(decoder, file.c_str()) == MPG123_OK) {
    std::vector<float> decoded;
    float buffer[4096];
    size_t done = 0;
    int status = MPG123_OK;
    do {
      status = mpg123_read(decoder, reinterpret_cast<unsigned char*>(buffer), sizeof buffer, &done);
      // The read that reports the end may still carry bytes, so they are appended before the
      // status is tested.
      decoded.insert(decoded.end(), buffer, buffer + done / sizeof(float));
    } while (status == MPG123_OK || status == MPG123_NEW_FORMAT);
    long rate = 0;
    int channels = 0, encoding = 0;
    // An error midway leaves the result empty, whatever was decoded before it.
    if (status == MPG123_DONE &&
        mpg123_getformat(decoder, &rate, &channels, &encoding) == MPG123_OK && channels > 0) {
      std::vector<float> first;
      // Channels are interleaved, so stereo keeps indices 0, 2, 4 and so on.
      for (std::size_t i = 0; i < decoded.size(); i += static_cast<std::size_t>(channels)) {
        first.push_back(decoded[i]);
      }
      samples = std::move(first);
    }
    mpg123_close(decoder);
  }
  mpg123_delete(decoder);
  return samples;
}

std::map<std::string, const tinyxml2::XMLElement*> dictEntries(const tinyxml2::XMLElement* dict) {
  std::map<std::string, const tinyxml2::XMLElement*> entries;
  if (!dict) return entries;
  for (const tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key;
       key = key->NextSiblingElement("key")) {
    // A key's value is the element right after it; a repeated key keeps its last value.
    const tinyxml2::XMLElement* value = key->NextSiblingElement();
    if (key->GetText() && value) entries[key->GetText()] = value;
  }
  return entries;
}

bool loadPlist(const std::filesystem::path& file, Plist& plist) {
  if (plist.document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS) return false;
  const tinyxml2::XMLElement* top = plist.document.FirstChildElement("plist");
  const tinyxml2::XMLElement* dict = top ? top->FirstChildElement("dict") : nullptr;
  if (!dict) return false;
  plist.root = dictEntries(dict);
  return true;
}

bool hasSuffix(const std::string& name, const std::string& suffix) {
  // The size test comes first because the unsigned subtraction would wrap for a name shorter than
  // the suffix.
  return name.size() >= suffix.size() &&
         name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace asset_test
