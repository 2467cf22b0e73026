/*
 * Wraps a Mersenne Twister whose seed can be reset, turning its output into whole numbers in a
 * half-open range.
 */
#include "game/foundation/MyRandom.h"

#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "game/foundation/URandom.h"

MyRandom::MyRandom() { seed(URandom::randomSeed()); }

void MyRandom::seed(int value) { _random = std::mt19937(static_cast<uint32_t>(value)); }

int MyRandom::Range(int min, int max) {
  // An empty or reversed range returns min without advancing the stream.
  if (min >= max) {
    if (min > max) {
      Debug::LogError("MyRandom.Range: min " + std::to_string(min) + " is above max " +
                      std::to_string(max));
    }
    return min;
  }
  // The distribution includes both ends, hence max - 1: Range(0, 3) yields 0, 1 or 2.
  std::uniform_int_distribution<int> pick(min, max - 1);
  return pick(_random);
}
