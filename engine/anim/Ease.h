#pragma once

// The easing set of the tweening library: how a tween's progress maps to its value's progress.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Progress t in [0, 1] to eased progress; 0 and 1 map to themselves. Back and elastic eases
// overshoot on the way.
float EaseValue(Ease ease, float t);
