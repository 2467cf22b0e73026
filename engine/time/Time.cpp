/*
 * Moves the shared frame clocks on by one step, with the double sums as the source from which the
 * float times are copied.
 */
#include "engine/time/Time.h"

#include <algorithm>

void Time::Advance(double unscaledDelta) {
  unscaledDeltaTime = static_cast<float>(unscaledDelta);
  // The cap comes before timeScale: a 2 s frame at timeScale 0.5 gives a deltaTime of 1/6 s.
  deltaTime = std::min(unscaledDeltaTime, maximumDeltaTime) * timeScale;
  timeD_ += deltaTime;
  unscaledD_ += unscaledDeltaTime;
  time = static_cast<float>(timeD_);
  unscaledTime = static_cast<float>(unscaledD_);
  realtimeSinceStartup = unscaledTime;
  ++frameCount;
}

void Time::Reset() {
  deltaTime = unscaledDeltaTime = time = unscaledTime = realtimeSinceStartup = 0;
  timeScale = 1;
  maximumDeltaTime = 1.f / 3.f;
  frameCount = 0;
  timeD_ = unscaledD_ = 0;
}
