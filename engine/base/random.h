// One seeded source of randomness for the whole program, so that a run with the same seed
// (the player's --seed) repeats exactly: effects, menus, levels and particles all draw here.
#pragma once

#include <cstdint>

namespace tide {

void seedRandom(uint64_t seed);

// A uniformly distributed 32-bit value (what arc4random() gives on the original platform).
uint32_t random32();
// A non-negative value below 2^31 (what lrand48() gives).
long randomNonNegative();
// Uniform in [0, 1).
float randomUnit();
// Uniform in [-1, 1).
float randomSigned();

// A generator of its own, for systems that must not disturb the shared sequence.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed);
    uint32_t next32();
    float nextUnit();    // [0, 1)
    float nextSigned();  // [-1, 1)

private:
    uint64_t state_;
};

}  // namespace tide
