/*
 * Flattens a chain of 3D transforms to 2D by dropping z at every level; each parent goes on the
 * left, so the innermost map applies first.
 */
#include "engine/backend/sdl/Affine2D.h"

#include "engine/core/Transform.h"

Affine2D Affine2D::Local(const Transform& t) {
  const Vector3 x = t.localRotation * Vector3(t.localScale.x, 0, 0);
  const Vector3 y = t.localRotation * Vector3(0, t.localScale.y, 0);
  return {x.x, x.y, y.x, y.y, t.localPosition.x, t.localPosition.y};
}

Affine2D Affine2D::World(const Transform& t) {
  Affine2D m = Local(t);
  for (const Transform* p = t.parent(); p; p = p->parent()) m = Local(*p) * m;
  return m;
}
