#pragma once
#include <algorithm>
#include <memory>

#include "engine/anim/SkeletonData.h"
#include "engine/events/Event.h"

// One animation played on a track of a skeleton: its clock, loop and mix, and its own complete
// callback (run at the end of every loop, or once at the end of a one-shot).
class TrackEntry {
 public:
  int trackIndex = 0;
  const SkeletonData::Animation* animation = nullptr;
  bool loop = false;
  float timeScale = 1;
  // Seconds over which this entry takes over from the one it replaced; 0 cuts at once.
  float mixDuration = 0;
  float mixTime = 0;
  // Seconds after the previous entry started when a queued entry starts.
  float delay = 0;
  double trackTime = 0;
  // Advanced at least once since it started; until then its time 0 is still to come.
  bool advanced = false;
  std::shared_ptr<TrackEntry> mixingFrom;
  std::shared_ptr<TrackEntry> next;
  Event<TrackEntry&> Complete;

  float duration() const { return animation ? animation->duration : 0.f; }
  // The time inside the animation: wrapped for loops, held at the end for one-shots.
  float AnimationTime() const;
  // How far this entry has taken over from mixingFrom, 0 to 1.
  float MixAlpha() const { return mixDuration > 0 ? std::min(1.f, mixTime / mixDuration) : 1.f; }
};
