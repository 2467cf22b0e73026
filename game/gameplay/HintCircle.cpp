/*
 * Shows the marker at a given place and runs its star animation by hand-restarted curves. Activate
 * and Deactivate also move the object between parents, so one marker can serve many hints.
 */
#include "game/gameplay/HintCircle.h"

#include "engine/core/GameObject.h"
#include "game/foundation/RotationZByCurve.h"
#include "game/foundation/ScalingByCurve.h"

void HintCircle::Activate(Vector3 position, Transform* parent) {
  transform()->SetParent(parent);
  // Set after the parent, so the scale is 1 relative to the new parent.
  transform()->localScale = Vector3::one();
  transform()->SetPosition(position);
  gameObject()->SetActive(true);
  StartStarsAnimation();
}

void HintCircle::Deactivate(Transform* parent) {
  transform()->SetParent(parent);
  transform()->localScale = Vector3::one();
  transform()->localPosition = Vector3::zero();
  gameObject()->SetActive(false);
  StopStarsAnimation();
}

void HintCircle::StartStarsAnimation() {
  // A second routine would drive the same starsParent and restart the same curves.
  if (_starsAnimation) StopStarsAnimation();
  _starsAnimation = StartCoroutine(StarsAnimation());
}

void HintCircle::StopStarsAnimation() {
  StopCoroutine(_starsAnimation);
  _starsAnimation = {};
  if (appearAnimation) appearAnimation->Stop();
  if (rotationAnimation) rotationAnimation->Stop();
  if (scailingAnimation) scailingAnimation->Stop();
}

Routine HintCircle::StarsAnimation() {
  // With one part missing the marker still shows, just without animation.
  if (!appearAnimation || !rotationAnimation || !scailingAnimation || !starsParent) co_return;
  appearAnimation->StartAnimation(starsParent.get());
  rotationAnimation->StartAnimation(starsParent.get());
  while (appearAnimation->Active()) co_await WaitFrame{};
  // Waits for the appearance to end, because both scaling curves act on starsParent and would
  // fight over its scale.
  scailingAnimation->StartAnimation(starsParent.get());
  while (gameObject()->activeSelf()) {
    // Each curve is restarted when it ends by itself, so turning and pulsing may have different
    // lengths.
    if (!rotationAnimation->Active()) rotationAnimation->StartAnimation(starsParent.get());
    if (!scailingAnimation->Active()) scailingAnimation->StartAnimation(starsParent.get());
    co_await WaitFrame{};
  }
}
