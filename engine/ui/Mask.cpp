/*
 * Tests whether a local point lies in the mask's rectangle or in the ellipse inscribed in it.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

bool Mask::Contains(Vector2 localPoint) const {
  const auto* rect = dynamic_cast<const RectTransform*>(transform());
  if (!rect) return false;
  const Rect& r = rect->rect();
  if (raycastShape == Shape::Rectangle) return r.Contains(localPoint);
  if (r.width <= 0 || r.height <= 0) return false;
  const Vector2 c = r.center();
  // Dividing by the half sizes turns the ellipse into a unit circle.
  const float dx = (localPoint.x - c.x) / (r.width / 2);
  const float dy = (localPoint.y - c.y) / (r.height / 2);
  return dx * dx + dy * dy <= 1;
}
