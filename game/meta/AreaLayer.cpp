/*
 * Plays a piece's start, build and finished animations on track 0 of its skeleton, without
 * looping. Without a skeleton the animation steps do nothing and the build counts as 0 seconds,
 * yet activation still shows the piece and can play its sound.
 */
#include "game/meta/AreaLayer.h"

#include "engine/core/GameObject.h"
#include "game/foundation/AudioSettings.h"

void AreaLayer::Initialize() {
  if (_skeleton) _skeleton->Initialize(false);
}

float AreaLayer::GetBuildingAnimationDuration() const {
  const SkeletonData* data = _skeleton ? _skeleton->Data() : nullptr;
  const SkeletonData::Animation* build = data ? data->FindAnimation(_buildAnimation) : nullptr;
  return build ? build->duration : 0.f;
}

void AreaLayer::Activate(bool withAnimation) {
  gameObject()->SetActive(true);
  if (!withAnimation) {
    SetAnimation(_finishAnimation);
    return;
  }
  SetAnimation(_buildAnimation);
  if (IsHaveSound) {
    AudioSettings::Play(SoundType);
  }
}

void AreaLayer::StopAnimation() {
  if (!_skeleton || !_skeleton->AnimationState()) return;
  // With no mix time the finished pose cuts in at once instead of blending out of a build still
  // under way.
  if (auto entry = _skeleton->AnimationState()->SetAnimation(0, _finishAnimation, false)) {
    entry->mixDuration = 0;
  }
}

void AreaLayer::ResetToStartAnimation() { SetAnimation(_startAnimation); }

void AreaLayer::SetAnimation(const std::string& animationName) {
  if (_skeleton && _skeleton->AnimationState()) {
    _skeleton->AnimationState()->SetAnimation(0, animationName, false);
  }
}
