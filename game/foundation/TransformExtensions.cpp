/*
 * Sets local values only, so the object ends up at its parent's origin, turned and scaled like the
 * parent.
 */
#include "game/foundation/TransformExtensions.h"

#include "engine/core/Transform.h"

namespace TransformExtensions {
void ResetComponent(Transform* transform) {
  transform->localPosition = Vector3::zero();
  transform->localRotation = Quaternion::identity();
  transform->localScale = Vector3::one();
}
}  // namespace TransformExtensions
