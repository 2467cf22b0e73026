/*
 * Turns the curve value into degrees without clamping: 0.25 gives 90, 1.5 gives 540.
 */
#include "game/foundation/RotationZByCurve.h"

void RotationZByCurve::StartAnimation(Transform* rotateObject) {
  _rotateObject = rotateObject;
  BeginRun();
}

void RotationZByCurve::Apply(float value) {
  if (_rotateObject) _rotateObject->SetRotation(Quaternion::Euler(0, 0, value * 360));
}
