// UTF-8, one code point at a time: the property-list reader repairs text with it, and the
// JNI bridge turns text into Java's UTF-16 and back.
#pragma once

#include <string>
#include <string_view>

namespace tide {

// What decodeUtf8 gives for a sequence that is not UTF-8.
inline constexpr char32_t kNotUtf8 = 0xFFFFFFFF;
// U+FFFD, which stands in for what could not be decoded.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the sequence at text[i] and moves i past it. A malformed, overlong or surrogate
// sequence gives kNotUtf8 and moves i one byte on, so decoding always resynchronises.
char32_t decodeUtf8(std::string_view text, std::size_t& i);

// Appends code point `c` (at most U+10FFFF) in UTF-8.
void appendUtf8(std::string& out, char32_t c);

// `text` made fit for one line of a terminal or a log: valid UTF-8 as it is, each byte that is
// not part of valid UTF-8 as U+FFFD, and each control character (a line break, a NUL, ESC) as
// a visible escape ("\n", "\t", "\x00").
std::string printableUtf8(std::string_view text);

}  // namespace tide
