#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// A keyframe animator that hands control back through one stored callback: a clip's
// InvokeCallback event calls it once.
class AnimatorWithCallbacks : public Component {
 public:
  // Found on the same object on first use when unset.
  Ref<Animator> _animator;

  // A given callback replaces the stored one; without one the stored callback stays.
  void PlayAnimation(const std::string& animationName, std::function<void()> onComplete = nullptr);
  // Clip event: runs the stored callback, which is cleared first, so that the callback may store
  // the next one.
  void InvokeCallback();
  // Clip event: the menu's buttons fade out.
  void DeactivateUI();

 private:
  std::function<void()> _onComplete;
};
