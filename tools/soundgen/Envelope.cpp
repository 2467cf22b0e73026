/*
 * Gives a note's level at a time in seconds, with At multiplying the decay onto Gate.
 */
#include "tools/soundgen/Envelope.h"

#include <cmath>
#include <numbers>

namespace soundgen {
double Envelope::Gate(double t) const {
  if (t < 0.0 || t >= length) return 0.0;
  double level = 1.0;
  if (t < attack) level = 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
  const double untilEnd = length - t;
  // untilEnd is above zero here, so a zero release never reaches the division.
  if (untilEnd < release) level *= untilEnd / release;
  return level;
}

double Envelope::At(double t) const {
  const double gate = Gate(t);
  const double sinceHold = t - attack - hold;
  if (gate == 0.0 || decay <= 0.0 || sinceHold <= 0.0) return gate;
  return gate * std::exp(-sinceHold / decay);
}
}  // namespace soundgen
