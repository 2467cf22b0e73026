#pragma once
#include "engine/ui/PointerEventData.h"

// Finds the topmost raycast-target graphic under a screen point, over every active canvas: layers
// from the highest sorting order down, and within a layer from the last-drawn element back. A
// graphic is skipped when its canvas group (or one above, up to one that ignores its parents)
// does not block raycasts, when a RectMask2D above clips the point away, or when a stencil mask
// above leaves the point out (see Mask). The walk allocates nothing.
class GraphicRaycaster {
 public:
  static RaycastResult Raycast(Vector2 screenPoint);
};
