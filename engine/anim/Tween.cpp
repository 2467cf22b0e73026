/*
 * Forwards the settings and controls of a handle to the shared TweenCore behind it. Copies of a
 * handle share that core, so a change through one shows in the others. An empty handle ignores the
 * setters and reports false or zero, and each setter returns the handle so that calls chain.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/Tweener.h"
#include "engine/core/Debug.h"

// Drops a curve set earlier, because Render prefers the curve over the ease. A core that is not a
// Tweener is left unchanged.
Tween& Tween::SetEase(Ease ease) {
  if (auto* tweener = dynamic_cast<Tweener*>(core_.get())) {
    tweener->ease = ease;
    tweener->easeCurve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
  if (auto* tweener = dynamic_cast<Tweener*>(core_.get())) tweener->easeCurve = curve;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (!core_) return *this;
  if (core_->nested) {
    Debug::LogError("Tween: the delay of a tween inside a sequence is set before it joins");
  } else {
    core_->delay = seconds;
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  // Loops are fixed once play has started, because AdvanceTo derives the current cycle and the end
  // from them.
  if (core_ && !core_->started()) {
    core_->loops = loops;
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (core_) core_->unscaledTime = unscaled;
  return *this;
}

Tween& Tween::SetLink(Object* object) {
  if (core_) {
    core_->link = object;
    // Tells a lost link from no link at all; a null object therefore makes the tween inactive at
    // once.
    core_->linked = true;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (core_) core_->onComplete = std::move(callback);
  return *this;
}

void Tween::Pause() {
  if (core_) core_->paused = true;
}

void Tween::Play() {
  if (core_) core_->paused = false;
}

void Tween::Kill(bool complete) {
  if (core_) core_->Kill(complete);
}

bool Tween::IsActive() const {
  return core_ && !core_->killed() && !core_->complete() && !core_->LinkLost();
}

bool Tween::IsPlaying() const { return IsActive() && !core_->paused; }
bool Tween::IsComplete() const { return core_ && core_->complete(); }
float Tween::Duration() const { return core_ ? core_->CycleDuration() : 0.f; }
float Tween::Elapsed() const { return core_ ? static_cast<float>(core_->elapsed()) : 0.f; }
