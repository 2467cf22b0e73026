#include "engine/core/Random.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

// Draws in [0, span) without the bias of a plain modulo.
uint32_t Below(uint32_t span) {
  std::uniform_int_distribution<uint32_t> pick(0, span - 1);
  return pick(Generator());
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (minInclusive == maxExclusive) return minInclusive;
  // The span is computed in unsigned arithmetic so that the full int range does not overflow.
  if (minInclusive < maxExclusive) {
    const uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(minInclusive);
    return static_cast<int>(static_cast<uint32_t>(minInclusive) + Below(span));
  }
  const uint32_t span = static_cast<uint32_t>(minInclusive) - static_cast<uint32_t>(maxExclusive);
  return static_cast<int>(static_cast<uint32_t>(minInclusive) - Below(span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  const float t = value();
  const float drawn = minInclusive + (maxInclusive - minInclusive) * t;
  // Rounding in the sum may step a hair past a bound.
  return std::clamp(drawn, std::min(minInclusive, maxInclusive),
                    std::max(minInclusive, maxInclusive));
}

float Random::value() {
  constexpr double kLargest = 4294967295.0;
  return static_cast<float>(static_cast<double>(Generator()()) / kLargest);
}

void Random::InitState(int seed) { Generator().seed(static_cast<uint32_t>(seed)); }
