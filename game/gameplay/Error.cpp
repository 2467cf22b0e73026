/*
 * Uses the object's active flag as the shown state. Update hides the mark once its rotation ends,
 * or at the next frame when it has no animation.
 */
#include "game/gameplay/Error.h"

#include "engine/core/GameObject.h"

bool Error::IsActive() const { return gameObject()->activeSelf(); }

void Error::Activate(float x, float y) {
  transform()->SetPosition({x, y, 0});
  gameObject()->SetActive(true);
  if (rotationAnimation && imagePivot) rotationAnimation->StartAnimation(imagePivot.get());
}

void Error::Update() {
  if (!rotationAnimation || !rotationAnimation->Active()) Hide();
}

void Error::Hide() {
  transform()->localPosition = Vector3::zero();
  gameObject()->SetActive(false);
}
