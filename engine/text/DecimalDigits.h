#pragma once
#include <string>

// A finite number as decimal significant digits: value = 0.d1d2d3... x 10^exponent.
struct DecimalDigits {
  bool negative = false;
  std::string digits;  // no leading zeros; "0" for zero
  int exponent = 0;

  // The value rounded (half to even on its binary value) to `significant` digits.
  static DecimalDigits Of(double value, int significant);
  // Rounds half away from zero so that `decimals` fractional digits remain.
  void RoundToDecimals(int decimals);
  bool IsZero() const { return digits.empty() || digits == "0"; }
  // Digits left and right of the point, with the given number of fractional digits.
  std::string IntegerPart() const;
  std::string FractionPart(int decimals) const;
};
