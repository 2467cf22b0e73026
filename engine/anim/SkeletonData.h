#pragma once
#include <map>
#include <string>
#include <vector>

// What a skeleton can play: named animations with their durations and the named events on their
// timelines, and the event definitions. Built with the template that holds the skeleton.
class SkeletonData {
 public:
  struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
  };
  struct TimelineEvent {
    float time = 0;
    std::string name;
  };
  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<TimelineEvent> events;  // in time order
  };

  std::string name;
  // The mix applied between two animations of a track when the caller sets none.
  float defaultMix = 0;

  SkeletonData& AddEvent(EventData event);
  // Its timeline events must name events added to this data.
  SkeletonData& AddAnimation(Animation animation);
  // Null when there is none; the pointers stay valid for the life of the data.
  const Animation* FindAnimation(const std::string& animationName) const;
  const EventData* FindEvent(const std::string& eventName) const;

 private:
  std::map<std::string, Animation> animations_;
  std::map<std::string, EventData> events_;
};
