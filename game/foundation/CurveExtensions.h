#pragma once

class AnimationCurve;

namespace CurveExtensions {
// The time of the curve's last key: the length of every curve-driven run. A curve without keys
// is a set-up error; it is logged and read as 0.
float LastKeyTime(const AnimationCurve& curve);
}  // namespace CurveExtensions
