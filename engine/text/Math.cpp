/*
 * Rounds a double to a whole number or to a count of decimals, with ties going to the even
 * neighbour: 2.5 gives 2, 3.5 gives 4.
 */
#include "engine/text/Math.h"

#include <cmath>

double Math::Round(double value) {
  const double floor = std::floor(value);
  const double diff = value - floor;
  if (diff > 0.5) return floor + 1;
  if (diff < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

double Math::Round(double value, int digits) {
  if (digits <= 0) return Round(value);
  if (digits > 15) digits = 15;
  const double power = std::pow(10.0, digits);
  const double scaled = value * power;
  // A very large value can overflow to infinity when scaled; it is returned unrounded instead.
  if (!std::isfinite(scaled)) return value;
  return Round(scaled) / power;
}
