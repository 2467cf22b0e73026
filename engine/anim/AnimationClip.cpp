/*
 * Builds up a clip's tracks and its time-ordered events, and writes the tracks' values for a given
 * time. The adders return the clip, so calls can be chained. Sampling touches tracks only; running
 * the events is left to the caller.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

AnimationClip& AnimationClip::AddTrack(std::string property, AnimationCurve curve,
                                       std::function<void(float)> apply) {
  tracks_.push_back({std::move(property), std::move(curve), std::move(apply)});
  return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
  // upper_bound lands behind equal times: with events at 0.5, 1 and 1, a new one at 1 goes to
  // index 3.
  auto place = std::upper_bound(events_.begin(), events_.end(), event.time,
                                [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(place, std::move(event));
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName) {
  AnimationEvent event;
  event.time = time;
  event.functionName = std::move(functionName);
  return AddEvent(std::move(event));
}

void AnimationClip::Sample(float time) const {
  for (const AnimationTrack& track : tracks_) {
    // Calling an empty std::function would throw, so a track without a setter is skipped.
    if (track.apply) track.apply(track.curve.Evaluate(time));
  }
}
