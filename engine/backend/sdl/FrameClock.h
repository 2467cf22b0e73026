#pragma once
#include <chrono>

// Paces the window's frames to Application::targetFrameRate and reports how long each frame took.
// A frame that starts late moves the schedule instead of rushing the frames after it.
class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;

  // Waits for the next frame's start, then gives the seconds since the previous start.
  double Tick(int targetFrameRate);

  // Seconds between frames: 60 per second when the rate is not set (zero or less).
  static double IntervalFor(int targetFrameRate);
  // When the next frame may start: one interval after the previous one was due, or at once
  // (at `now`) when that moment has passed.
  static Clock::time_point NextStart(Clock::time_point previousDue, Clock::time_point now,
                                     double interval);

 private:
  bool started_ = false;
  Clock::time_point due_;
  Clock::time_point last_;
};
