// Strict reading of numbers typed by a person (command-line options, script lines): the whole
// text must be the number, so "12px" or "1e999" is refused rather than read as 12 or infinity.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace player {

// A finite decimal number ("3", "-0.5", "2e-3").
std::optional<double> parseDecimal(std::string_view text);

// A whole number in the range of long long, in decimal digits with an optional sign.
std::optional<long long> parseWholeNumber(std::string_view text);

}  // namespace player
