#pragma once
#include <string>

#include "engine/core/Vector.h"

class RectTransform;
class Transform;

// The SDKs draw their own screens with the engine's interface objects; each piece is a new
// object whose rectangle sits between the parent's anchors, at position from the anchors'
// reference point.
namespace PlacedRect {
RectTransform* Place(const std::string& name, Transform* parent, Vector2 anchorMin,
                     Vector2 anchorMax, Vector2 position, Vector2 size);
}
