#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"

// A stencil mask: the graphic on the same object marks where its children may draw. Children
// whose material tests the stencil with NotEqual draw only outside it instead, which cuts holes
// (a dimming layer with a circle left clear). Presses follow the same rule: a child takes a press
// only inside the mask, an inverted child only outside it, where raycastShape gives the mask's
// outline (an ellipse for round masks, whose corners the sprite leaves empty).
class Mask : public Component {
 public:
  enum class Shape { Rectangle, Ellipse };

  bool showMaskGraphic = true;
  Shape raycastShape = Shape::Rectangle;

  // Whether a point in the mask's local space lies inside the mask.
  bool Contains(Vector2 localPoint) const;
};
