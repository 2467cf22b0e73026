#pragma once
#include <string>

#include "engine/core/Vector.h"

class RectTransform;
class Transform;

// The interface rectangles scene builders place their objects in.
namespace UiRects {
// A new object with a rectangle of that size placed that far from its parent's centre.
RectTransform* Centred(const std::string& name, Transform* parent, Vector2 position = {},
                       Vector2 size = {100, 100});
// A new object whose rectangle fills its parent.
RectTransform* Stretched(const std::string& name, Transform* parent);
}  // namespace UiRects
