/*
 * Adds this frame's turn to the current z angle and sets x and y to 0.
 */
#include "game/foundation/RotationByZ.h"

#include "engine/time/Time.h"

void RotationByZ::Update() {
  if (!rotateObject) return;
  const float z = rotateObject->rotation().eulerAngles().z;
  rotateObject->SetRotation(Quaternion::Euler(0, 0, z + rotationSpeed * Time::deltaTime));
}
