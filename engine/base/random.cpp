/*
 * Draws pseudo-random numbers from a 64-bit state, either one shared stream or a caller's own.
 * Every draw advances its stream by one step, so adding or dropping a draw shifts all later
 * results.
 */
#include "base/random.h"

namespace tide {

namespace {

// splitmix64: tiny, fast, and good enough for games; every seed gives a full sequence.
uint64_t splitmix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

RandomStream& sharedStream() {
    static RandomStream stream(0x5EA5EED);
    return stream;
}

}  // namespace

RandomStream::RandomStream(uint64_t seed) : state_(seed) {}

uint32_t RandomStream::next32() { return static_cast<uint32_t>(splitmix64(state_) >> 32); }

// Keeps 24 bits, which a float holds exactly, so the largest result is 16777215/16777216 and never
// rounds up to 1.
float RandomStream::nextUnit() { return static_cast<float>(next32() >> 8) * (1.0f / 16777216.0f); }

float RandomStream::nextSigned() { return nextUnit() * 2.0f - 1.0f; }

void seedRandom(uint64_t seed) { sharedStream() = RandomStream(seed); }

uint32_t random32() { return sharedStream().next32(); }

long randomNonNegative() { return static_cast<long>(sharedStream().next32() >> 1); }

float randomUnit() { return sharedStream().nextUnit(); }

float randomSigned() { return sharedStream().nextSigned(); }

}  // namespace tide
