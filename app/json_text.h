// Writing JSON values as text.
#pragma once

#include <string>
#include <string_view>

namespace player {

// Appends `text` as a JSON string, quotes included. Control characters are escaped, and bytes
// that are not valid UTF-8 (a file name can hold any bytes) become U+FFFD, so that the result
// is always valid JSON in valid UTF-8.
void appendJsonString(std::string& out, std::string_view text);

// Appends a number in its shortest exact form; NaN and infinities, which JSON lacks, as null.
void appendJsonNumber(std::string& out, double value);

}  // namespace player
