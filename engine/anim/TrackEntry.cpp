/*
 * Maps track time into the animation: with a duration of 2, time 5 gives 1 when looping and 2
 * otherwise.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

float TrackEntry::AnimationTime() const {
  const double d = duration();
  if (d <= 0) return 0;
  return static_cast<float>(loop ? std::fmod(trackTime, d) : std::min(trackTime, d));
}
