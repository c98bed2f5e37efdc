// Base64, as property lists carry binary data (<data> elements, embedded particle textures).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tide {

// Decodes base64 with line breaks and indentation anywhere and the '=' padding optional;
// nothing when the text holds anything else.
std::optional<std::string> decodeBase64(std::string_view text);
// Encodes with padding and without line breaks.
std::string encodeBase64(std::string_view bytes);

}  // namespace tide
