/*
 * Converts between bytes and base64 text by regrouping bits, three bytes to four digits. Decoding
 * feeds digits through a small bit accumulator and gives up at the first character it cannot
 * accept; encoding takes whole triples and then pads the one or two bytes left over.
 */
#include "base/base64.h"

namespace tide {

namespace {

constexpr char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int base64DigitValue(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isLayout(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string out;
    unsigned bits = 0;
    int bitCount = 0;
    int digits = 0;
    bool padding = false;
    for (char c : text) {
        if (isLayout(c)) continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        int value = base64DigitValue(c);
        // Once '=' has been seen only layout or more '=' may follow, so two padded texts joined
        // together are rejected.
        if (value < 0 || padding) return std::nullopt;
        bits = (bits << 6) | static_cast<unsigned>(value);
        bitCount += 6;
        ++digits;
        // Emits the top eight pending bits and keeps the rest: "TW" gives 19 * 64 + 22 = 1238, and
        // 1238 >> 4 is 77, 'M', with four bits left. Older bits stay in the accumulator until
        // shifted out, hence the mask.
        if (bitCount >= 8) {
            bitCount -= 8;
            out += static_cast<char>((bits >> bitCount) & 0xFF);
        }
    }
    if (digits % 4 == 1) return std::nullopt;  // a lone digit carries less than a byte
    return out;
}

std::string encodeBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // Going through unsigned char keeps a byte above 127 from sign-extending over its
        // neighbours.
        unsigned triple = static_cast<unsigned char>(bytes[i]) << 16 |
                          static_cast<unsigned char>(bytes[i + 1]) << 8 |
                          static_cast<unsigned char>(bytes[i + 2]);
        for (int shift = 18; shift >= 0; shift -= 6) out += kBase64Digits[(triple >> shift) & 0x3F];
    }
    std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero bits: "M" alone becomes "TQ==".
        unsigned triple = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2) triple |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kBase64Digits[(triple >> 18) & 0x3F];
        out += kBase64Digits[(triple >> 12) & 0x3F];
        out += rest == 2 ? kBase64Digits[(triple >> 6) & 0x3F] : '=';
        out += '=';
    }
    return out;
}

}  // namespace tide
