/*
 * Serves one camera, created at first use, whose conversions return their argument unchanged.
 */
#include "engine/ui/Camera.h"

Camera* Camera::main() {
  static Camera camera;
  return &camera;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const { return screenPoint; }

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const { return worldPoint; }
