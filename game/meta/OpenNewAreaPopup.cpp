/*
 * Resets and plays the unlocking of an area. InitLockState must run before a repeat showing,
 * because PlayOpenAnimation leaves the lock transparent and its clip on track 0.
 */
#include "game/meta/OpenNewAreaPopup.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/time/Time.h"
#include "game/foundation/AudioSettings.h"

namespace {
constexpr float kTransitionSeconds = 1;
constexpr float kLockFadeSeconds = 0.25f;
}  // namespace

void OpenNewAreaPopup::InitLockState() {
  if (!_skeleton) return;
  _skeleton->color = Color::white();
  _skeleton->SetToSetupPose();
  if (auto* state = _skeleton->AnimationState()) state->ClearTracks();
}

Routine OpenNewAreaPopup::PlayOpenAnimation() {
  if (_skeleton) {
    _skeleton->freeze = false;
    if (auto* state = _skeleton->AnimationState()) {
      if (auto entry = state->SetAnimation(0, _openingAnimation, false)) entry->mixDuration = 0;
    }
  }
  AudioSettings::Play(SoundTypes::LockSound);
  for (float t = 0; t < kTransitionSeconds; t += Time::deltaTime) {
    if (transitionEffect) {
      // Falls from 1 towards 0; a quarter of a second in, it is 0.75.
      transitionEffect->effectFactor = std::clamp(1 - t / kTransitionSeconds, 0.f, 1.f);
    }
    co_await WaitFrame{};
  }
  if (_skeleton) {
    Ref<SkeletonAnimation> lock = _skeleton;
    Tweens::To(
        lock.get(), [lock] { return lock->color; }, [lock](Color c) { lock->color = c; },
        Color(1, 1, 1, 0), kLockFadeSeconds);
  }
  // Nothing awaits the fade tween itself, so this wait of equal length keeps the routine running
  // until the lock has faded.
  co_await WaitSeconds{kLockFadeSeconds};
}
