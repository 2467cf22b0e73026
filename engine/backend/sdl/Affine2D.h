#pragma once
#include <cmath>

#include "engine/core/Vector.h"

class Transform;

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty). The interface is drawn flat, so a
// transform's rotation and scale reduce to where its x and y axes land on the screen.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // How many output units one local unit spans, on average over both axes.
  float Scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

  // The transform's own place in its parent: position, then rotation, then scale.
  static Affine2D Local(const Transform& t);
  // Through every parent up to the root: local space to world space.
  static Affine2D World(const Transform& t);
};
