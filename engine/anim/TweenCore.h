#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

enum class LoopType { Restart, Yoyo };

// The clock of one tween or sequence: the delay, the cycles of its loops and its completion.
// Subclasses say how long a cycle is and what a position inside a cycle looks like.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  float delay = 0;
  int loops = 1;  // cycles to play; -1 repeats forever
  LoopType loopType = LoopType::Restart;
  bool unscaledTime = false;
  bool paused = false;
  std::function<void()> onComplete;
  // The object the tween belongs to; when it is destroyed the tween dies without completing.
  Ref<Object> link;
  bool linked = false;
  // Owned and driven by a sequence rather than by the tween runner.
  bool nested = false;
  // The frame the tween was made in; it first advances on the next one.
  uint64_t bornFrame = 0;

  virtual float CycleDuration() const = 0;
  // All cycles together; infinite for endless loops.
  double TotalDuration() const;
  bool killed() const { return killed_; }
  bool complete() const { return complete_; }
  bool started() const { return started_; }
  double elapsed() const { return elapsed_; }
  bool LinkLost() const { return linked && !link; }

  // One frame of a tween the runner drives: the delay first, then the cycles.
  void Step(float deltaTime);
  // Plays on to the given time since the end of the delay: callbacks and completion happen.
  void AdvanceTo(double elapsed);
  // Jumps to a time with nothing fired, as sequences do with their children when they rewind.
  void SeekTo(double elapsed);
  void Kill(bool completeFirst);

 protected:
  // The first moment of play: value tweens read their start values here.
  virtual void OnStart() {}
  // Shows the given position inside a cycle; playing is false while rewinding or going back
  // through a yoyo cycle, when nothing may fire.
  virtual void Render(double position, bool playing) = 0;
  // Before a restart cycle: sequences put their children back to the start.
  virtual void OnCycleRestart() {}

 private:
  int CycleLimit() const { return nested && loops < 0 ? 1 : (loops == 0 ? 1 : loops); }
  bool forwardIn(int cycle) const { return loopType == LoopType::Restart || cycle % 2 == 0; }

  float waited_ = 0;
  double elapsed_ = 0;
  int completedCycles_ = 0;
  bool started_ = false;
  bool complete_ = false;
  // A restart cycle begins with the next step after the previous cycle's end was shown.
  bool restartPending_ = false;
  bool killed_ = false;
};
