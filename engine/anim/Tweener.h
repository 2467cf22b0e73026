#pragma once
#include <functional>
#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/anim/TweenCore.h"

// A tween of one value: it reads its start when it first plays and writes the eased progress
// towards its end on every frame.
class Tweener : public TweenCore {
 public:
  float duration = 0;
  Ease ease = Ease::OutQuad;
  // Replaces the ease when set: progress in, eased progress out.
  std::optional<AnimationCurve> easeCurve;
  std::function<void()> captureStart;
  std::function<void(float eased)> apply;

  float CycleDuration() const override { return duration; }

 protected:
  void OnStart() override;
  void Render(double position, bool playing) override;
};
