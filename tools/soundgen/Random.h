#pragma once
#include <cstdint>

namespace soundgen {
// A small seeded generator (SplitMix64): the standard library's distributions differ between
// implementations, and every build must write the same clips.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double Uniform() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  // Uniform in [-1, 1).
  double Bipolar() { return Uniform() * 2.0 - 1.0; }
  double Range(double low, double high) { return low + (high - low) * Uniform(); }

 private:
  std::uint64_t state_;
};
}  // namespace soundgen
