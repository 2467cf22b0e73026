/*
 * Fills one sine cycle at start-up, with an extra closing entry so interpolation from the last
 * slot has a neighbour.
 */
#include "tools/soundgen/Sine.h"

#include <numbers>

namespace soundgen {
const std::array<double, (1 << kSineTableBits) + 1> kSineTable = [] {
  std::array<double, (1 << kSineTableBits) + 1> values{};
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / (1 << kSineTableBits));
  }
  return values;
}();
}  // namespace soundgen
