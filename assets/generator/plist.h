// Writes XML property lists, the format of the game's particle files, language table and layout.
#pragma once

#include <string>
#include <string_view>

namespace assets {

class PlistWriter {
 public:
  PlistWriter();

  PlistWriter& beginDict();
  PlistWriter& endDict();
  PlistWriter& beginArray();
  PlistWriter& endArray();
  PlistWriter& key(std::string_view name);
  PlistWriter& string(std::string_view text);
  PlistWriter& real(double value);
  PlistWriter& integer(long long value);

  // The finished document.
  std::string finish();

 private:
  void line(std::string_view text);

  std::string xml_;
  int depth_ = 0;
};

// `value` written the way the game's layout files store coordinates: a plain decimal.
std::string decimal(double value, int digits = 2);

}  // namespace assets
