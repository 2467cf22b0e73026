#pragma once
#include "engine/core/Vector.h"

namespace Vector2Extensions {
// A copy of the vector with x replaced.
constexpr Vector2 SetX(Vector2 vector, float x) { return {x, vector.y}; }
}  // namespace Vector2Extensions
