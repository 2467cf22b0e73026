#pragma once
#include <functional>
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TweenCore.h"

class Object;

// A handle to a running tween or sequence. Tweens play from the frame after they are made, in
// scaled time unless told otherwise, and are dropped when they complete, are killed, or lose the
// object they are linked to. A handle to a dropped tween does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  // The curve maps progress (0 to 1) to eased progress.
  Tween& SetEase(const AnimationCurve& curve);
  Tween& SetDelay(float seconds);
  // loops: cycles to play (-1 forever); Yoyo plays every second cycle backwards.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUnscaledTime(bool unscaled = true);
  // Ties the tween's life to an object as well as to its target.
  Tween& SetLink(Object* object);
  Tween& OnComplete(std::function<void()> callback);

  void Pause();
  void Play();
  // Stops the tween for good; with complete it first jumps to its end and runs OnComplete.
  void Kill(bool complete = false);

  // Neither completed nor killed.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  float Duration() const;
  float Elapsed() const;

  const std::shared_ptr<TweenCore>& core() const { return core_; }

 protected:
  std::shared_ptr<TweenCore> core_;
};
