#pragma once
#include "engine/core/Vector.h"

class RectTransform;

// Screen points against interface rectangles (overlay canvases: screen pixels are world units).
namespace RectTransformUtility {
// The point in the rectangle's local space (pivot at the origin); false when the rectangle is
// scaled to nothing and no such point exists.
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                        Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint);
Vector2 WorldToScreenPoint(Vector3 worldPoint);
}  // namespace RectTransformUtility
