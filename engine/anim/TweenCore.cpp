/*
 * Keeps the time of one tween and turns it into positions inside a cycle for the subclass's
 * Render. Step spends the delay and passes the rest to AdvanceTo, which plays through the cycle
 * ends, completes the tween and does not move backwards. SeekTo jumps either way and runs no
 * completion. OnStart runs once, before the first Render on either path.
 */
#include "engine/anim/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

double TweenCore::TotalDuration() const {
  const int limit = CycleLimit();
  if (limit < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(CycleDuration()) * limit;
}

void TweenCore::Step(float deltaTime) {
  if (killed_ || complete_ || paused) return;
  if (LinkLost()) {
    killed_ = true;
    return;
  }
  if (waited_ < delay) {
    waited_ += deltaTime;
    if (waited_ < delay) return;
    // The part of the frame beyond the delay is played: 0.4 waited of 0.5 and a step of 0.3 leave
    // 0.2.
    deltaTime = waited_ - delay;
    waited_ = delay;
  }
  AdvanceTo(elapsed_ + deltaTime);
}

void TweenCore::AdvanceTo(double elapsed) {
  if (killed_ || complete_) return;
  if (!started_) {
    started_ = true;
    OnStart();
  }
  elapsed_ = std::max(elapsed_, elapsed);
  const double cycle = CycleDuration();
  const int limit = CycleLimit();
  while (!complete_ && !killed_) {
    const int k = completedCycles_;
    if (restartPending_) {
      restartPending_ = false;
      OnCycleRestart();
    }
    // A cycle of no length ends as soon as it starts; endless loops of it end at once.
    const double cycleEnd = cycle > 0 ? (k + 1) * cycle : elapsed_;
    // A long step shows each cycle end it crosses: with a cycle of 1 and 2.5 elapsed, three
    // restart cycles give 1, 1 and 0.5.
    const double local = std::min(elapsed_, cycleEnd) - k * cycle;
    Render(forwardIn(k) ? local : cycle - local, forwardIn(k));
    if (killed_ || elapsed_ < cycleEnd) return;
    completedCycles_ = k + 1;
    if (cycle <= 0 || (limit >= 0 && completedCycles_ >= limit)) {
      // Set before the callback, so that the callback already sees the tween as complete.
      complete_ = true;
      if (onComplete) onComplete();
      return;
    }
    restartPending_ = loopType == LoopType::Restart;
    // Landing on the end of a cycle shows that end; the next cycle starts with the next step.
    if (elapsed_ <= cycleEnd) return;
  }
}

void TweenCore::SeekTo(double elapsed) {
  if (killed_) return;
  if (!started_) {
    started_ = true;
    OnStart();
  }
  const double cycle = CycleDuration();
  elapsed_ = std::max(0.0, elapsed);
  complete_ = false;
  restartPending_ = false;
  int k = cycle > 0 ? static_cast<int>(std::floor(elapsed_ / cycle)) : 0;
  const int limit = CycleLimit();
  // The very end belongs to the last cycle: two cycles of 1 sought at 2 give cycle 1 at local 1,
  // not the start of a third.
  if (limit >= 0) k = std::min(k, limit - 1);
  completedCycles_ = std::max(k, 0);
  const double local = elapsed_ - completedCycles_ * cycle;
  Render(forwardIn(completedCycles_) ? local : cycle - local, false);
}

void TweenCore::Kill(bool completeFirst) {
  if (killed_) return;
  // An endless tween has no end to jump to, so it is killed where it stands.
  if (completeFirst && !complete_ && std::isfinite(TotalDuration())) {
    paused = false;
    AdvanceTo(TotalDuration());
  }
  killed_ = true;
}
