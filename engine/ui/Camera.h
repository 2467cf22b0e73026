#pragma once
#include "engine/core/Vector.h"

// The camera that shows the interface. Overlay canvases put one world unit on one screen pixel,
// so screen and world points are the same x and y; z is carried through unchanged.
class Camera {
 public:
  static Camera* main();
  Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
  Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
};
