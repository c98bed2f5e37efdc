#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include "base/log.h"

namespace fuzz {

void quietLog() {
    if (std::getenv("SHELLORA_FUZZ_LOG")) return;
    tide::setLogSink([](tide::LogLevel, std::string_view, std::string_view) {});
}

namespace {

// The reader hands over valid UTF-8, so the characters XML cannot carry are the C0 controls
// other than tab, line feed and carriage return, and U+FFFE and U+FFFF.
bool textCarriesInXml(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') return false;
        if (text.compare(i, 2, "\xEF\xBF") == 0 && i + 2 < text.size() &&
            (text[i + 2] == '\xBE' || text[i + 2] == '\xBF')) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool carriesInXml(const tide::Value& value) {
    switch (value.getType()) {
        case tide::Value::Type::String:
        case tide::Value::Type::Date:
            return textCarriesInXml(value.asString());
        case tide::Value::Type::Vector:
            for (const tide::Value& item : value.asValueVector()) {
                if (!carriesInXml(item)) return false;
            }
            return true;
        case tide::Value::Type::Map:
            for (const auto& [key, item] : value.asValueMap()) {
                if (!textCarriesInXml(key) || !carriesInXml(item)) return false;
            }
            return true;
        default:
            return true;
    }
}

void expect(bool kept, const char* promise) {
    if (kept) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
    std::abort();
}

}  // namespace fuzz
