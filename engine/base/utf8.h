// UTF-8, one code point at a time: the property-list reader repairs text with it, the JNI
// bridge turns text into Java's UTF-16 and back, and logs and error messages show odd text
// with it.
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

// `text` with what a terminal or a log viewer would not show as it is written out as an
// escape: a control character or a byte that is not UTF-8 as \xNN ("\x00", "\x1b"), a C1
// control or a line or paragraph separator as \uNNNN. Printable UTF-8 stays, so text that
// is already printable comes back unchanged.
std::string printableText(std::string_view text);

}  // namespace tide
