/*
 * Builds JSON text by appending to the caller's string, so one buffer can collect a whole
 * document; nothing already in it is changed.
 */
#include "json_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "base/utf8.h"

namespace player {

namespace {

void appendEscaped(std::string& out, char c) {
    switch (c) {
        case '"': out += "\\\""; return;
        case '\\': out += "\\\\"; return;
        case '\n': out += "\\n"; return;
        case '\r': out += "\\r"; return;
        case '\t': out += "\\t"; return;
        case '\b': out += "\\b"; return;
        case '\f': out += "\\f"; return;
        default: break;
    }
    char code[8];
    std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(static_cast<uint8_t>(c)));
    out += code;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        std::size_t start = i;
        // decodeUtf8 moves i past what it read, which is what ends the loop; start keeps the first
        // byte, so valid characters are copied unchanged.
        char32_t c = tide::decodeUtf8(text, i);
        if (c == tide::kNotUtf8) {
            out += "\\ufffd";
        } else if (c < 0x20 || c == '"' || c == '\\' || c == 0x7F) {
            appendEscaped(out, text[start]);
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    out += '"';
}

void appendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The shortest form of a double takes at most 24 characters, and to_chars ignores the locale,
    // so the decimal point stays a point.
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, error == std::errc() ? end : digits);
}

}  // namespace player
