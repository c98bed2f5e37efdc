/*
 * Converts text by decoding each character to a code point and encoding it again, replacing what
 * does not decode.
 */
#include "jni/java_string.h"

#include <vector>

#include "base/utf8.h"

namespace host {

namespace {

constexpr char32_t kFirstSupplementary = 0x10000;

bool isHighSurrogate(jchar unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(jchar unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Above U+FFFF a character takes two units. U+1F600 less 0x10000 is 0xF600: its upper bits, 0x3D,
// give 0xD83D, and its lower ten, 0x200, give 0xDE00.
void appendUtf16(std::vector<jchar>& out, char32_t c) {
    if (c < kFirstSupplementary) {
        out.push_back(static_cast<jchar>(c));
        return;
    }
    c -= kFirstSupplementary;
    out.push_back(static_cast<jchar>(0xD800 + (c >> 10)));
    out.push_back(static_cast<jchar>(0xDC00 + (c & 0x3FF)));
}

}  // namespace

jstring toJavaString(JNIEnv* env, std::string_view text) {
    std::vector<jchar> units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        // decodeUtf8 moves i past what it read; the loop has no step of its own.
        char32_t c = tide::decodeUtf8(text, i);
        appendUtf16(units, c == tide::kNotUtf8 ? tide::kReplacementCharacter : c);
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text) return "";
    jsize length = env->GetStringLength(text);
    std::vector<jchar> units(static_cast<std::size_t>(length));
    env->GetStringRegion(text, 0, length, units.data());
    std::string out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        jchar unit = units[i];
        if (isHighSurrogate(unit) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
            // The reverse sum: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200, which is U+1F600.
            // The extra step of i then skips the low half.
            char32_t c = kFirstSupplementary + ((char32_t{unit} - 0xD800) << 10) + (char32_t{units[i + 1]} - 0xDC00);
            tide::appendUtf8(out, c);
            ++i;
        } else {
            tide::appendUtf8(out, isHighSurrogate(unit) || isLowSurrogate(unit) ? tide::kReplacementCharacter : unit);
        }
    }
    return out;
}

}  // namespace host
