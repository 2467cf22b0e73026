/*
 * Runs one looping scale pulse at a time and, in LateUpdate, moves the hand onto the target it
 * follows, if it has one. Hiding the hand drops that target, so following has to be asked for
 * anew.
 */
#include "game/tutorial/TutorialHand.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void TutorialHand::SetPosition(Vector3 position) { transform()->SetPosition(position); }

void TutorialHand::StartScaling(Vector3 scaleValue, float scaleTime, bool isScaleImage) {
  KillPulse();
  if (handImage) handImage->transform()->localScale = Vector3::one();
  Transform* target = isScaleImage && handImage ? handImage->transform() : transform();
  _scaled = target;
  _scaling = Tweens::Scale(target, scaleValue, scaleTime).SetLoops(-1, LoopType::Yoyo);
  gameObject()->SetActive(true);
}

void TutorialHand::StopScaling() {
  KillPulse();
  gameObject()->SetActive(false);
}

void TutorialHand::KillPulse() {
  if (!_scaling.IsActive()) return;
  _scaling.Kill();
  _scaling = {};
  // A pulse cut short would otherwise leave its target partly enlarged.
  if (_scaled) _scaled->localScale = Vector3::one();
  _scaled = {};
}

void TutorialHand::LateUpdate() {
  if (_followTarget) SetPosition(_followTarget->position());
}

void TutorialHand::OnDisable() { _followTarget = {}; }
