/*
 * Sleeps until a scheduled due time but measures from the moment the thread really woke, so a
 * slightly late wake-up shows in the returned time without shifting the schedule.
 */
#include "engine/backend/sdl/FrameClock.h"

#include <algorithm>
#include <thread>

double FrameClock::IntervalFor(int targetFrameRate) {
  return 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60);
}

// With a 10 ms interval and a frame due at 100, a call at 104 gives 110 and a call at 115 gives
// 115.
FrameClock::Clock::time_point FrameClock::NextStart(Clock::time_point previousDue,
                                                    Clock::time_point now, double interval) {
  const auto step =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
  // Behind schedule: start at once, and count the frames after it from now.
  return std::max(previousDue + step, now);
}

double FrameClock::Tick(int targetFrameRate) {
  const double interval = IntervalFor(targetFrameRate);
  // The first frame has no earlier start to measure from, so it reports the nominal interval and
  // does not wait.
  if (!started_) {
    started_ = true;
    last_ = Clock::now();
    due_ = last_;
    return interval;
  }
  due_ = NextStart(due_, Clock::now(), interval);
  std::this_thread::sleep_until(due_);
  const auto now = Clock::now();
  const double elapsed = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return elapsed;
}
