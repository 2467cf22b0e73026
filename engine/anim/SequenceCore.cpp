#include "engine/anim/SequenceCore.h"

#include <algorithm>

#include "engine/core/Debug.h"

bool SequenceCore::CanChange() const {
  if (!started()) return true;
  Debug::LogError("Tween sequence: cannot add to a sequence that has started playing");
  return false;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
  if (!CanChange() || !tween) return false;
  if (tween.get() == this || tween->nested || tween->started() || tween->killed()) {
    Debug::LogError("Tween sequence: a tween can join one sequence, before it starts playing");
    return false;
  }
  tween->nested = true;
  // A child's delay moves its place on the timeline.
  const double start = std::max(0.0, at) + tween->delay;
  tween->delay = 0;
  children_.push_back({start, tween});
  lastStart_ = std::max(0.0, at);
  duration_ = std::max(duration_, start + tween->TotalDuration());
  return true;
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
  return Insert(duration_, tween);
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
  return Insert(lastStart_, tween);
}

bool SequenceCore::AppendInterval(double seconds) {
  if (!CanChange()) return false;
  duration_ += std::max(0.0, seconds);
  return true;
}

bool SequenceCore::AppendCallback(std::function<void()> callback) {
  return InsertCallback(duration_, std::move(callback));
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
  if (!CanChange()) return false;
  at = std::max(0.0, at);
  // Kept in time order; callbacks at the same time run in the order they were added.
  auto place = std::upper_bound(callbacks_.begin(), callbacks_.end(), at,
                                [](double t, const Callback& c) { return t < c.at; });
  callbacks_.insert(place, {at, std::move(callback)});
  duration_ = std::max(duration_, at);
  return true;
}

void SequenceCore::Render(double position, bool playing) {
  if (playing) {
    // A callback may change the list (a sequence killed from inside), so walk a copy.
    const std::vector<Callback> due = callbacks_;
    for (const Callback& callback : due) {
      if (callback.at <= head_ || callback.at > position) continue;
      MoveChildren(callback.at, true);
      head_ = callback.at;
      if (callback.run) callback.run();
      if (killed()) return;
    }
  }
  MoveChildren(position, playing);
  head_ = !playing && position <= 0 ? -1 : position;
}

void SequenceCore::OnCycleRestart() {
  MoveChildren(0, false);
  head_ = -1;
}

void SequenceCore::MoveChildren(double position, bool playing) {
  // Only children whose span the move crosses are touched. Going forward the later ones write
  // last, going back the earlier ones do, so two children that tween one value leave it as the
  // timeline at that point shows it.
  const bool forward = position >= head_;
  const double low = std::min(head_, position);
  const double high = std::max(head_, position);
  const size_t count = children_.size();
  for (size_t n = 0; n < count; ++n) {
    const Child& child = children_[forward ? n : count - 1 - n];
    TweenCore& tween = *child.tween;
    const double total = tween.TotalDuration();
    if (tween.killed() || child.at > high || child.at + total < low) continue;
    const double local = std::clamp(position - child.at, 0.0, total);
    if (playing && local >= tween.elapsed()) {
      tween.AdvanceTo(local);
    } else {
      tween.SeekTo(local);
    }
  }
}
