/*
 * Gives an object an endlessly repeating turn, played by an animator it adds.
 */
#include "game/scenes/SpinAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace SpinAnimation {
Animator* Add(GameObject* object, float period) {
  Ref<Transform> spun(object->transform());
  auto* animator = object->AddComponent<Animator>();
  // The curve falls steadily to -360, the same pose as 0, so the loop restarts without a jump.
  // With a period of 2, the angle is -90 after half a second.
  animator->AddState(
      AnimationClip("Spin", period, true)
          .AddTrack("rotation", AnimationCurve::Linear(0, 0, period, -360), [spun](float degrees) {
            if (spun) spun->localRotation = Quaternion::Euler(0, 0, degrees);
          }));
  animator->defaultState = "Spin";
  return animator;
}
}  // namespace SpinAnimation
