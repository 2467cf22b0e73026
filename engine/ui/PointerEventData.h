#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class Graphic;

// The topmost raycast-target graphic under a screen point (both null when nothing is hit).
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Vector2 screenPosition;
  bool isValid() const { return gameObject != nullptr; }
};

// One pointer (a finger, or the mouse as finger 0) as the event system follows it from press to
// release. Positions are screen pixels; delta is the movement since the previous frame.
class PointerEventData {
 public:
  int pointerId = 0;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;
  // Presses of the same object less than 0.3 s apart count up.
  int clickCount = 0;
  float clickTime = 0;
  bool dragging = false;
  bool eligibleForClick = false;
  // A potential-drag handler may clear it to start dragging at the first movement.
  bool useDragThreshold = true;

  // The object that took the press (its pointer-down or, failing that, its click handler).
  Ref<GameObject> pointerPress;
  // The object hit by the press, whether or not it handles anything.
  Ref<GameObject> rawPointerPress;
  // The object the previous press went to (null when it went to nothing).
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;
  RaycastResult pointerPressRaycast;
  RaycastResult pointerCurrentRaycast;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
  bool IsScrolling() const { return scrollDelta.sqrMagnitude() > 0; }
};
