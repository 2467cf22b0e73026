/*
 * Expands one seed into four state words and steps them in Next. Uniform, Int, Chance and Fork
 * each consume one Next, so the number and order of calls decide what later calls return.
 */
#include "tools/levelgen/Random.h"

namespace levelgen {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) {
  for (auto& word : state_) word = SplitMix(seed);
}

// xoshiro256**
std::uint64_t Random::Next() {
  const std::uint64_t result = Rotate(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotate(state_[3], 45);
  return result;
}

double Random::Uniform(double low, double high) {
  // The top 53 bits fit a double exactly, so unit stays below 1.
  const double unit = static_cast<double>(Next() >> 11) * 0x1.0p-53;
  return low + (high - low) * unit;
}

int Random::Int(int low, int high) {
  // Needs low <= high: Int(0, -1) would make span 0 and divide by it, so Pick needs a non-empty
  // vector.
  const auto span = static_cast<std::uint64_t>(high - low) + 1;
  return low + static_cast<int>(Next() % span);
}

bool Random::Chance(double probability) { return Uniform(0, 1) < probability; }

Random Random::Fork(std::uint64_t salt) { return Random(Next() ^ (salt * 0x9e3779b97f4a7c15ULL)); }

}  // namespace levelgen
