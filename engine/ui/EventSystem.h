#pragma once
#include "engine/ui/PointerEventData.h"

// Turns this frame's touches into pointer events, each finger on its own:
// - a press raycasts the topmost graphic and sends pointer-down to the first handler up its
//   parent chain (or, failing one, remembers the first click handler as the pressed object);
// - once the pointer has moved pixelDragThreshold pixels from the press, begin-drag goes to the
//   first drag handler up from the pressed graphic, then drag on each movement and end-drag at the
//   release, all to that same object; if it is not the pressed object, the pressed object gets
//   its pointer-up when the drag begins;
// - at the release the pressed object gets pointer-up wherever the pointer is, and a click when
//   the release is over that object (its click handler is the same) and no drag began.
// A graphic that takes the press without handling anything (an overlay's backdrop) keeps it from
// everything below.
class EventSystem {
 public:
  static inline float pixelDragThreshold = 10;

  static RaycastResult Raycast(Vector2 screenPoint);
  // Frame stage 2, after input sampling.
  static void Process();
  static void Reset();
};
