#pragma once

// The language runtime's rounding: half to even, as .NET's Math.Round and the engine's
// Mathf.Round and RoundToInt do.
class Math {
 public:
  static double Round(double value);
  // To the given number of fractional digits (0..15), half to even.
  static double Round(double value, int digits);
};
