// What every fuzz target shares: a quiet log, and a check that turns a broken promise of the
// code under test into a crash, so that libFuzzer keeps the input that broke it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/value.h"

namespace fuzz {

// Drops the engine's log lines (they are still formatted, so a bad format is still caught);
// with SHELLORA_FUZZ_LOG set in the environment they go to stderr, to read while replaying
// one input.
void quietLog();

// Aborts with `promise` on stderr when `kept` is false.
void expect(bool kept, const char* promise);

// Whether every key and text in `value` is made of characters XML can carry, so that the
// property-list writer keeps it as it is (the others it writes as U+FFFD).
bool carriesInXml(const tide::Value& value);

inline std::string_view bytesOf(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
