#pragma once
#include <functional>

#include "engine/anim/Tween.h"

// A handle to a sequence: tweens placed one after another (Append), alongside the last placed one
// (Join) or at a time (Insert), with pauses and callbacks between them. A sequence is built before
// it first plays; the tweens placed in it are played by it and no longer on their own.
class Sequence : public Tween {
 public:
  // An empty handle; Create makes a sequence that plays from the next frame.
  Sequence() = default;
  static Sequence Create();

  Sequence& Append(const Tween& tween);
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);
};
