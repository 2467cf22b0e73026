/*
 * Connects a skeleton component to its animation state: Initialize builds the state from
 * skeletonData, and StepAll advances it for active, unfrozen skeletons. AnimationState also builds
 * on demand, so it can be used before Awake has run.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/time/Time.h"

StageList<SkeletonAnimation>& SkeletonAnimation::Live() {
  static StageList<SkeletonAnimation> live;
  return live;
}

SkeletonAnimation::SkeletonAnimation() { Live().Add(this); }
SkeletonAnimation::~SkeletonAnimation() { Live().Remove(this); }

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::Initialize(bool overwrite) {
  if (!skeletonData) return;
  // A changed skeletonData forces a rebuild even without overwrite, and the new state starts with
  // none of the old tracks.
  if (state_ && !overwrite && builtFrom_ == skeletonData) return;
  state_ = std::make_shared<SkeletonAnimationState>(skeletonData);
  builtFrom_ = skeletonData;
  atSetupPose_ = true;
  if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
}

SkeletonAnimationState* SkeletonAnimation::AnimationState() {
  if (!state_ || builtFrom_ != skeletonData) Initialize(false);
  return state_.get();
}

void SkeletonAnimation::StepAll() {
  Live().ForEach([](SkeletonAnimation* skeleton) {
    if (skeleton->freeze || !skeleton->state_ || !skeleton->isActiveAndEnabled()) return;
    const float dt = skeleton->unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    // Holding the state keeps it alive should a handler destroy this skeleton.
    auto state = skeleton->state_;
    bool playing = false;
    for (const auto& entry : state->tracks()) playing = playing || entry != nullptr;
    // This is set before Update because a handler run there may destroy the skeleton, leaving its
    // members out of reach.
    if (playing) skeleton->atSetupPose_ = false;
    state->Update(dt * skeleton->timeScale);
  });
}
