#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace levelgen {

// The generator's own random stream: the standard distributions differ between library versions,
// and a level must come out the same on every machine that builds it.
class Random {
 public:
  explicit Random(std::uint64_t seed);

  std::uint64_t Next();
  // Uniform in [low, high).
  double Uniform(double low, double high);
  // Uniform in [low, high], both inclusive.
  int Int(int low, int high);
  bool Chance(double probability);
  // A stream of its own for one part of the work, so a change in one part leaves the others alone.
  Random Fork(std::uint64_t salt);

  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Int(0, static_cast<int>(items.size()) - 1))];
  }

  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) {
      std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(Int(0, i))]);
    }
  }

 private:
  std::uint64_t state_[4];
};

}  // namespace levelgen
