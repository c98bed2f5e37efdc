// A small seeded random source, so every scatter of bubbles or sparkles is the same on every run.
#pragma once

#include <cstdint>
#include <string_view>

namespace assets {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  // Seeded from a name, so each image has its own fixed sequence.
  explicit Rng(std::string_view name) : state_(1469598103934665603ull) {
    for (char c : name) state_ = (state_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }

  // splitmix64
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  double range(double low, double high) { return low + (high - low) * unit(); }

 private:
  std::uint64_t state_;
};

}  // namespace assets
