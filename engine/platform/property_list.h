// Property lists in the XML format: a <plist> holding one value, where a value is a <dict>
// (alternating <key> and value elements), an <array>, a <string>, an <integer>, a <real>,
// <true/>, <false/>, <data> (base64) or a <date> (ISO 8601, kept as its text).
//
// Reading never fails loudly: input that is not a well-formed property list is logged as an
// error naming its source (and the line, where there is one) and yields nothing, or an empty
// container from the map and vector forms. Text that is not valid UTF-8 is repaired with
// U+FFFD and logged as a warning. A number that does not fit its type (an integer beyond 64
// bits, a real beyond double) makes the list malformed, as does a key without a value.
// When a key appears twice in a dictionary, the later value wins.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/value.h"

namespace tide {

// The root value of a whole property list, or nothing when it is malformed.
std::optional<Value> parsePropertyList(std::string_view bytes, const std::string& sourceName);

// The root dictionary or array; empty (and logged) when the list is malformed or its root is
// of the other kind.
ValueMap valueMapFromPropertyList(std::string_view bytes, const std::string& sourceName);
ValueVector valueVectorFromPropertyList(std::string_view bytes, const std::string& sourceName);

// The same for a file looked up through files(); a missing file is logged and reads empty.
ValueMap readValueMapFromFile(const std::string& file);
ValueVector readValueVectorFromFile(const std::string& file);

// A complete XML property list with the given root, always well-formed: text is written as
// valid UTF-8 and characters XML cannot carry become U+FFFD. A null Value has no form in a
// property list; such entries are left out.
std::string writePropertyList(const ValueMap& root);
std::string writePropertyList(const ValueVector& root);

}  // namespace tide
