/*
 * Builds a list of short fixed texts, then appends two generated ones of the requested length.
 */
#include "odd_host_arguments.h"

namespace player {

std::vector<std::string> oddHostArguments(std::size_t hugeLength) {
    // The explicit length 3 keeps the zero byte inside the last text; splitting the literal stops
    // "\02" being read as one octal escape.
    std::vector<std::string> texts = {
        "",      "0",    "89",   "99",       "100",       "-1",  "2147483648", "99999999999999999999",
        "abc",   "12ab", " 42",  "42\n",     "+5",        "1e3", "0x10",       "3.5",
        "%s%n%s", "..",  "/",    "Sirène 🧜", "\xff\xfe\xfd", "\xc3\x28", "\xed\xa0\x80",
        std::string("4\0" "2", 3),
    };
    texts.push_back(std::string(hugeLength, '9'));
    std::string bytes(hugeLength, '\0');
    for (std::size_t i = 0; i < hugeLength; ++i) bytes[i] = static_cast<char>(0x80 + i % 0x80);
    texts.push_back(std::move(bytes));
    return texts;
}

}  // namespace player
