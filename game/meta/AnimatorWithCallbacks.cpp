/*
 * Plays clips by name on an animator and keeps one callback, which runs when the clip raises its
 * InvokeCallback event and not when playback ends by itself.
 */
#include "game/meta/AnimatorWithCallbacks.h"

#include "game/meta/MetaController.h"

void AnimatorWithCallbacks::PlayAnimation(const std::string& animationName,
                                          std::function<void()> onComplete) {
  if (!_animator) _animator = GetComponent<Animator>();
  if (onComplete) _onComplete = std::move(onComplete);
  if (_animator) _animator->Play(animationName);
}

void AnimatorWithCallbacks::InvokeCallback() {
  std::function<void()> callback = std::move(_onComplete);
  // A moved-from std::function may still hold something, so it is emptied explicitly.
  _onComplete = nullptr;
  if (callback) callback();
}

void AnimatorWithCallbacks::DeactivateUI() {
  if (auto* meta = MetaController::Instance()) meta->DeactivateUI();
}
