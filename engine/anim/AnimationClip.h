#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/core/Ref.h"

// One curve of a clip, bound to a float property through a setter.
struct AnimationTrack {
  std::string property;
  AnimationCurve curve;
  std::function<void(float)> apply;
};

// Keyframe animation data, built with the template that holds the animator: a length, whether it
// loops, property tracks and events.
class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name_, float length_, bool loop_ = false)
      : name(std::move(name_)), length(length_), loop(loop_) {}

  std::string name;
  float length = 0;
  bool loop = false;

  AnimationClip& AddTrack(std::string property, AnimationCurve curve,
                          std::function<void(float)> apply);
  // A track whose setter is skipped once the target is destroyed.
  template <class T>
  AnimationClip& AddTrack(std::string property, AnimationCurve curve, T* target,
                          std::function<void(T&, float)> set) {
    Ref<T> ref(target);
    return AddTrack(std::move(property), std::move(curve), [ref, set = std::move(set)](float v) {
      if (T* t = ref.get()) set(*t, v);
    });
  }
  // Events are kept in time order; those at one time run in the order they were added.
  AnimationClip& AddEvent(AnimationEvent event);
  AnimationClip& AddEvent(float time, std::string functionName);

  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Writes every track's value at the time (a time inside the clip).
  void Sample(float time) const;

 private:
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
};
