/*
 * Takes the last key's time; the empty check must come first, since back() needs an element.
 */
#include "game/foundation/CurveExtensions.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Debug.h"

namespace CurveExtensions {
float LastKeyTime(const AnimationCurve& curve) {
  if (curve.length() == 0) {
    Debug::LogError("CurveExtensions.LastKeyTime: the curve has no keys");
    return 0;
  }
  return curve.keys().back().time;
}
}  // namespace CurveExtensions
