#pragma once
#include <cstdint>
#include <string>

// A number as the runtime's formatters work on it: significant decimal digits and the place of
// the point, value = 0.d1d2d3... x 10^scale. Zero has no digits, no sign and scale 0.
struct DecimalDigits {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros
  int scale = 0;

  // A finite double to `significant` digits (1..17), rounded on its exact binary value.
  static DecimalDigits Of(double value, int significant);
  // Every digit of an integer.
  static DecimalDigits Of(int64_t value);

  bool IsZero() const { return digits.empty(); }
  // Keeps the first `count` digits (none when count <= 0), rounding half away from zero on the
  // digits themselves; a number that rounds to zero loses its sign, as it does in the runtime.
  void Round(int count);
  // The nearest double, to see whether these digits read back as the value they came from.
  double ToDouble() const;
};
