/*
 * Plays animations on numbered tracks, each holding its current entry with queued ones linked
 * behind it. SetAnimation and AddAnimation make entries, and Begin puts one in charge of a track.
 * Update advances the time of each track, lets Raise report what the step passed, and promotes the
 * next entry when its delay is over. Handlers may change the tracks meanwhile, so entries are held
 * by shared pointers and Raise tells whether its entry is still current.
 */
#include "engine/anim/SkeletonAnimationState.h"

#include <cmath>

#include "engine/core/Debug.h"

SkeletonAnimationState::SkeletonAnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)) {}

std::shared_ptr<TrackEntry> SkeletonAnimationState::MakeEntry(int trackIndex,
                                                              const std::string& animationName,
                                                              bool loop) {
  const SkeletonData::Animation* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
  if (!animation || trackIndex < 0) {
    Debug::LogError("Skeleton '" + (data_ ? data_->name : std::string()) + "': animation '" +
                    animationName + "' not found");
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->trackIndex = trackIndex;
  // Points into data_, whose map keeps the address stable.
  entry->animation = animation;
  entry->loop = loop;
  entry->mixDuration = data_->defaultMix;
  return entry;
}

void SkeletonAnimationState::Begin(int trackIndex, std::shared_ptr<TrackEntry> entry,
                                   double startTime) {
  // Tracks grow on demand and gaps stay null: starting track 3 on an empty list leaves 0 to 2
  // empty.
  if (static_cast<size_t>(trackIndex) >= tracks_.size()) tracks_.resize(trackIndex + 1);
  std::shared_ptr<TrackEntry> previous = tracks_[trackIndex];
  entry->trackTime = startTime;
  entry->advanced = false;
  entry->mixTime = 0;
  // The old entry shows under the new one until the mix (which the caller may still change) ends.
  entry->mixingFrom = previous;
  // Cutting these links discards the queue behind a replaced entry and keeps at most one older
  // entry in the mix. An entry promoted from the queue keeps its own next, so the rest of the
  // queue survives.
  if (previous) {
    previous->next = nullptr;
    previous->mixingFrom = nullptr;
  }
  tracks_[trackIndex] = std::move(entry);
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::SetAnimation(int trackIndex,
                                                                 const std::string& animationName,
                                                                 bool loop) {
  auto entry = MakeEntry(trackIndex, animationName, loop);
  if (entry) Begin(trackIndex, entry, 0);
  return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::AddAnimation(int trackIndex,
                                                                 const std::string& animationName,
                                                                 bool loop, float delay) {
  auto entry = MakeEntry(trackIndex, animationName, loop);
  if (!entry) return nullptr;
  std::shared_ptr<TrackEntry> last = GetCurrent(trackIndex);
  if (!last) {
    Begin(trackIndex, entry, 0);
    return entry;
  }
  while (last->next) last = last->next;
  // With a last entry of 2 s, a delay of 0 gives 2, -0.5 gives 1.5, and -3 is held at 0.
  entry->delay = delay > 0 ? delay : std::max(0.f, last->duration() + delay);
  last->next = entry;
  return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
  return tracks_[trackIndex];
}

void SkeletonAnimationState::ClearTrack(int trackIndex) {
  if (trackIndex >= 0 && static_cast<size_t>(trackIndex) < tracks_.size()) {
    // The slot is kept, so the other tracks keep their indexes.
    tracks_[trackIndex] = nullptr;
  }
}

void SkeletonAnimationState::ClearTracks() { tracks_.clear(); }

void SkeletonAnimationState::Update(float deltaTime) {
  // A handler may destroy the skeleton that owns this state.
  auto keep = shared_from_this();
  // The size is read again on each pass because a handler may clear or add tracks.
  for (size_t i = 0; i < tracks_.size(); ++i) {
    std::shared_ptr<TrackEntry> entry = tracks_[i];
    if (!entry) continue;
    const double step = static_cast<double>(deltaTime) * timeScale * entry->timeScale;
    if (entry->mixingFrom) {
      entry->mixTime += static_cast<float>(step);
      // A mix duration of 0 ends the mix on the first update.
      if (entry->mixTime >= entry->mixDuration) entry->mixingFrom = nullptr;
    }
    const double from = entry->trackTime;
    entry->trackTime += step;
    // When a handler has replaced the entry, its queue must not take over the track.
    if (!Raise(entry, from, entry->trackTime)) continue;
    // A queued entry takes over once its delay has passed, keeping the time left over.
    std::shared_ptr<TrackEntry> next = entry->next;
    if (next && entry->trackTime >= next->delay) {
      // With a delay of 2 and a track time of 2.1, the next entry starts at 0.1.
      Begin(static_cast<int>(i), next, entry->trackTime - next->delay);
    }
  }
}

bool SkeletonAnimationState::Raise(const std::shared_ptr<TrackEntry>& entry, double from,
                                   double to) {
  const size_t track = static_cast<size_t>(entry->trackIndex);
  // The range check matters because a handler may have emptied the track list.
  auto current = [&] { return track < tracks_.size() && tracks_[track] == entry; };
  const double d = entry->duration();
  // The starting moment belongs to the first step, so events placed there are raised with it.
  const bool first = !entry->advanced;
  entry->advanced = true;
  const double after = first ? std::nextafter(from, -HUGE_VAL) : from;
  auto complete = [&] {
    entry->Complete.Invoke(*entry);
    // The entry's own listeners run first; if they replace the entry, the listeners of the whole
    // state are not told.
    if (current()) onComplete.Invoke(*entry);
    return current();
  };
  // An animation without length completes once, on its first step, and stays current afterwards.
  if (d <= 0) return !first || complete();
  const auto firstLoop = static_cast<int64_t>(std::floor(std::max(after, 0.0) / d));
  // For a looping 2 s animation, a step from 3.9 to 4.1 covers loops 1 and 2: loop 1 completes at
  // 4, then events at time 0 of loop 2 are raised. Without looping only pass 0 counts, so
  // completion comes once.
  const auto lastLoop = entry->loop ? static_cast<int64_t>(std::floor(to / d)) : 0;
  for (int64_t n = firstLoop; n <= lastLoop; ++n) {
    const double start = n * d;
    for (const auto& timed : entry->animation->events) {
      const double at = start + timed.time;
      if (timed.time > d || at <= after || at > to) continue;
      SkeletonEvent event{data_->FindEvent(timed.name), timed.time};
      if (!event.data) {
        Debug::LogError("Skeleton '" + data_->name + "': event '" + timed.name + "' not defined");
        continue;
      }
      onEvent.Invoke(*entry, event);
      if (!current()) return false;
    }
    const double end = start + d;
    // Checked after the events, so an event placed at the very end is raised before the
    // completion.
    if (end > after && end <= to && !complete()) return false;
  }
  return true;
}
