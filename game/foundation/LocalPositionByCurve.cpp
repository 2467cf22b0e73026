/*
 * Remembers the transform before beginning the run; Apply then places it between the two
 * positions, or skips a missing one.
 */
#include "game/foundation/LocalPositionByCurve.h"

#include "engine/core/Mathf.h"

void LocalPositionByCurve::StartAnimation(Transform* transform) {
  _transform = transform;
  BeginRun();
}

void LocalPositionByCurve::Apply(float value) {
  if (_transform) {
    _transform->localPosition = Vector3::Lerp(startPosition, endPosition, Mathf::Clamp01(value));
  }
}
