/*
 * Steps the four animation systems in a fixed order, so a later one's write to a shared value
 * stays.
 */
#include "engine/anim/AnimationStage.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TweenRunner.h"

namespace AnimationStage {
void Step() {
  TweenRunner::Step();
  Animator::StepAll();
  ParticleSystem::StepAll();
  SkeletonAnimation::StepAll();
}
}  // namespace AnimationStage
