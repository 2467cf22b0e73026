/*
 * Moves a circle between its pool and a picture, showing it by activating its object.
 */
#include "game/gameplay/FindCircle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void FindCircle::Activate(Vector3 position, Transform* parent, int circleIndex,
                          Vector3 targetScale) {
  index = circleIndex;
  transform()->SetParent(parent);
  // Scale and position follow the new parent, because a local scale is relative to it and the
  // world point must hold under it.
  transform()->localScale = targetScale;
  transform()->SetPosition(position);
  gameObject()->SetActive(true);
  ForceAnimate();
}

void FindCircle::Deactivate(Transform* parent, Vector3 targetScale) {
  transform()->SetParent(parent);
  transform()->localScale = targetScale;
  transform()->localPosition = Vector3::zero();
  gameObject()->SetActive(false);
}

void FindCircle::ForceAnimate() {
  if (scalingAnimation && image) scalingAnimation->StartAnimation(image->transform());
}
