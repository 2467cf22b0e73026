#pragma once
#include <memory>

class Object;
class TweenCore;

// Plays every free-standing tween once per frame (frame stage 5, after LateUpdate).
class TweenRunner {
 public:
  static void Add(const std::shared_ptr<TweenCore>& tween);
  static void Step();
  // Kills the tweens linked to the object; with complete they first jump to their end.
  static int Kill(const Object* target, bool complete = false);
  static void KillAll();
  static bool IsTweening(const Object* target);
  static int ActiveCount();
};
