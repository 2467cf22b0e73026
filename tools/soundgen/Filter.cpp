/*
 * Filters one sample at a time: Tune sets the coefficients and Process advances the two state
 * values.
 */
#include "tools/soundgen/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/soundgen/ClipFormat.h"

namespace soundgen {
void Filter::Tune(double cutoffHz, double q) {
  // The tangent below blows up at half the sample rate, so cutoff stops at 19845 Hz.
  const double cutoff = std::clamp(cutoffHz, 10.0, kSampleRate * 0.45);
  const double g = std::tan(std::numbers::pi * cutoff / kSampleRate);
  k_ = 1.0 / std::max(q, 0.05);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

Filter::Output Filter::Process(double input) {
  const double v3 = input - s2_;
  const double v1 = a1_ * s1_ + a2_ * v3;
  const double v2 = s2_ + a2_ * s1_ + a3_ * v3;
  s1_ = 2.0 * v1 - s1_;
  s2_ = 2.0 * v2 - s2_;
  return {v2, v1, input - k_ * v1 - v2};
}
}  // namespace soundgen
