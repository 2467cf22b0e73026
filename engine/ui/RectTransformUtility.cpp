/*
 * Converts between screen and world points through the main camera, and tests screen points in a
 * rectangle's local space, so that rotation and scale are accounted for.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect,
                                                              Vector2 screenPoint,
                                                              Vector2& localPoint) {
  if (!rect) return false;
  const Vector3 scale = rect->lossyScale();
  // A zero scale cannot be inverted. The output is left untouched here, so a caller that ignores
  // the result must initialise it first.
  if (scale.x == 0 || scale.y == 0) return false;
  localPoint = rect->InverseTransformPoint(Camera::main()->ScreenToWorldPoint(screenPoint));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect,
                                                        Vector2 screenPoint) {
  Vector2 local;
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) &&
         rect->rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(Vector3 worldPoint) {
  return Camera::main()->WorldToScreenPoint(worldPoint);
}
