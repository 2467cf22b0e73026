#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/TrackEntry.h"
#include "engine/events/Event.h"

// The tracks of a skeleton and what each plays. Setting an animation replaces the track's entry
// (mixing from the old one over the mix duration); adding one queues it after the current entry.
// Events and completions are raised as the tracks advance.
class SkeletonAnimationState : public std::enable_shared_from_this<SkeletonAnimationState> {
 public:
  explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data);

  // Null, with an error logged, when the data has no such animation.
  std::shared_ptr<TrackEntry> SetAnimation(int trackIndex, const std::string& animationName,
                                           bool loop);
  // Starts delay seconds after the current entry started; a delay of 0 or less counts from the
  // current entry's end instead. On an empty track it starts at once.
  std::shared_ptr<TrackEntry> AddAnimation(int trackIndex, const std::string& animationName,
                                           bool loop, float delay);
  std::shared_ptr<TrackEntry> GetCurrent(int trackIndex) const;
  void ClearTrack(int trackIndex);
  void ClearTracks();
  const std::vector<std::shared_ptr<TrackEntry>>& tracks() const { return tracks_; }
  const SkeletonData* data() const { return data_.get(); }

  void Update(float deltaTime);

  float timeScale = 1;
  Event<TrackEntry&, const SkeletonEvent&> onEvent;
  Event<TrackEntry&> onComplete;

 private:
  std::shared_ptr<TrackEntry> MakeEntry(int trackIndex, const std::string& animationName,
                                        bool loop);
  void Begin(int trackIndex, std::shared_ptr<TrackEntry> entry, double startTime);
  // Raises the entry's events and completions in (from, to]; false once it is no longer current.
  bool Raise(const std::shared_ptr<TrackEntry>& entry, double from, double to);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
};
