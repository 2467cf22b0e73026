/*
 * Stores a skeleton's animations and event definitions by name; adding a name again replaces the
 * earlier entry.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

SkeletonData& SkeletonData::AddEvent(EventData event) {
  events_[event.name] = std::move(event);
  return *this;
}

SkeletonData& SkeletonData::AddAnimation(Animation animation) {
  // A stable sort keeps events at the same time in the order given, which is also the order they
  // are raised in.
  std::stable_sort(animation.events.begin(), animation.events.end(),
                   [](const TimelineEvent& a, const TimelineEvent& b) { return a.time < b.time; });
  animations_[animation.name] = std::move(animation);
  return *this;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(const std::string& animationName) const {
  auto it = animations_.find(animationName);
  return it == animations_.end() ? nullptr : &it->second;
}

const SkeletonData::EventData* SkeletonData::FindEvent(const std::string& eventName) const {
  auto it = events_.find(eventName);
  return it == events_.end() ? nullptr : &it->second;
}
