#include "engine/anim/TweenRunner.h"

#include <vector>

#include "engine/anim/TweenCore.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace {
std::vector<std::shared_ptr<TweenCore>>& Running() {
  static std::vector<std::shared_ptr<TweenCore>> running;
  return running;
}

bool Finished(const TweenCore& tween) {
  return tween.nested || tween.killed() || tween.complete() || tween.LinkLost();
}
}  // namespace

void TweenRunner::Add(const std::shared_ptr<TweenCore>& tween) {
  // Tweens of one run must not outlive the engine into the next.
  static const bool hooked = (Engine::AddResetHook(&TweenRunner::KillAll), true);
  (void)hooked;
  tween->bornFrame = Time::frameCount;
  Running().push_back(tween);
}

void TweenRunner::Step() {
  auto& running = Running();
  // Tweens made by callbacks during this pass join the list and wait for the next frame.
  const size_t count = running.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenCore> tween = running[i];
    if (Finished(*tween) || tween->bornFrame == Time::frameCount) continue;
    tween->Step(tween->unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
  }
  std::erase_if(running, [](const std::shared_ptr<TweenCore>& t) { return Finished(*t); });
}

int TweenRunner::Kill(const Object* target, bool complete) {
  int killed = 0;
  // Completing may start new tweens on the same target; those live on.
  const auto snapshot = Running();
  for (const auto& tween : snapshot) {
    if (tween->linked && tween->link.get() == target && !Finished(*tween)) {
      tween->Kill(complete);
      ++killed;
    }
  }
  return killed;
}

void TweenRunner::KillAll() {
  const auto snapshot = std::move(Running());
  Running().clear();
  for (const auto& tween : snapshot) tween->Kill(false);
}

bool TweenRunner::IsTweening(const Object* target) {
  for (const auto& tween : Running()) {
    if (tween->linked && tween->link.get() == target && !Finished(*tween)) return true;
  }
  return false;
}

int TweenRunner::ActiveCount() {
  int active = 0;
  for (const auto& tween : Running()) active += Finished(*tween) ? 0 : 1;
  return active;
}
