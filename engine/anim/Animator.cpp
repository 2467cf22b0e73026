/*
 * Plays one clip at a time, writing its tracks and calling handlers for the events each step
 * passes. Play picks the state and its start time; StepAll then advances each enabled animator,
 * which samples the clip before firing events, so handlers see the new values. Time keeps growing
 * past the clip's length, and loops and the end are worked out from it. Handlers may call Play,
 * disable the animator or destroy it, so event firing stops as soon as one does.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace {
const std::string kLayerPrefix = "Base Layer.";
}

StageList<Animator>& Animator::Live() {
  static StageList<Animator> live;
  return live;
}

Animator::Animator() { Live().Add(this); }
Animator::~Animator() { Live().Remove(this); }

void Animator::StepAll() {
  Live().ForEach([](Animator* animator) {
    // Animators register on construction, whether or not they are enabled, so the pass has to
    // filter.
    if (!animator->isActiveAndEnabled()) return;
    const bool unscaled = animator->updateMode == AnimatorUpdateMode::UnscaledTime;
    animator->Advance(unscaled ? Time::unscaledDeltaTime : Time::deltaTime);
  });
}

// The name is copied before the clip is moved from. Map nodes do not move when others are added,
// so current_ stays valid; replacing the playing state's clip keeps its time.
void Animator::AddState(AnimationClip clip) {
  const std::string name = clip.name;
  const bool replacesCurrent = current_ && current_->name == name;
  states_[name] = std::move(clip);
  if (replacesCurrent) current_ = &states_[name];
}

const std::string* Animator::ResolveState(const std::string& stateName) const {
  if (auto it = states_.find(stateName); it != states_.end()) return &it->first;
  if (stateName.rfind(kLayerPrefix, 0) == 0) {
    if (auto it = states_.find(stateName.substr(kLayerPrefix.size())); it != states_.end()) {
      return &it->first;
    }
  }
  return nullptr;
}

bool Animator::HasState(const std::string& stateName) const {
  return ResolveState(stateName) != nullptr;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  const std::string* name = ResolveState(stateName);
  if (!name) {
    Debug::LogWarning("Animator on '" + (gameObject() ? gameObject()->name : std::string()) +
                      "': state '" + stateName + "' could not be found");
    return;
  }
  current_ = &states_.at(*name);
  // Starting at 0.25 of a 2 second clip sets 0.5 seconds.
  time_ = static_cast<double>(normalizedTime) * current_->length;
  fresh_ = true;
  ++playCount_;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
  AnimatorStateInfo info;
  if (!current_) return info;
  info.name = current_->name;
  info.length = current_->length;
  info.loop = current_->loop;
  // 3 seconds into a 2 second clip gives 1.5. A clip of no length reports 0 until its first step
  // and 1 afterwards, which avoids the division.
  info.normalizedTime =
      current_->length > 0 ? static_cast<float>(time_ / current_->length) : (fresh_ ? 0.f : 1.f);
  return info;
}

void Animator::SetEventHandler(const std::string& functionName, EventHandler handler) {
  handlers_[functionName] = std::move(handler);
}

void Animator::SetEventHandler(const std::string& functionName, std::function<void()> handler) {
  // The wrapper is never empty, so an empty handler given here silently accepts the event instead
  // of being logged as having no receiver.
  SetEventHandler(functionName, [handler = std::move(handler)](const AnimationEvent&) {
    if (handler) handler();
  });
}

void Animator::OnEnable() {
  // Enabling again restarts the default state; an empty or unknown one is passed over without a
  // warning.
  if (!defaultState.empty() && HasState(defaultState)) Play(defaultState);
}

void Animator::Advance(float deltaTime) {
  if (!current_) return;
  const AnimationClip& clip = *current_;
  const double length = clip.length;
  // A fresh state's starting moment belongs to this step, so events placed there run now.
  const double from = fresh_ ? std::nextafter(time_, -HUGE_VAL) : time_;
  // Cleared before events fire, since a handler that calls Play sets it again for the new state.
  fresh_ = false;
  time_ += static_cast<double>(deltaTime) * speed;

  if (length <= 0) {
    // A clip of no length shows its first frame and runs its events once.
    clip.Sample(0);
    if (from < 0) FireEvents(clip, from, 0);
    return;
  }
  if (!clip.loop) {
    // Only the sampled time is clamped. For length 1, a step from 0.95 to 1.05 fires events up to
    // 1, and the next step starts past the end and fires none.
    const double at = std::min(time_, length);
    clip.Sample(static_cast<float>(at));
    if (from < length) FireEvents(clip, from, at);
    return;
  }
  clip.Sample(static_cast<float>(std::fmod(time_, length)));
  // Each loop the step reached gets its share of the step, so a long step misses no event.
  const auto first = static_cast<int64_t>(std::floor(std::max(from, 0.0) / length));
  const auto last = static_cast<int64_t>(std::floor(time_ / length));
  for (int64_t n = first; n <= last; ++n) {
    // The step is shifted into each loop's own time. With length 1, going from 0.9 to 2.2 checks
    // (0.9, 2.2], (-0.1, 1.2] and (-1.1, 0.2]. After a false result this object may be gone, so no
    // member is touched.
    if (!FireEvents(clip, from - n * length, time_ - n * length)) return;
  }
}

bool Animator::FireEvents(const AnimationClip& clip, double from, double to) {
  Ref<Animator> self(this);
  // Comparing the count also catches a handler that restarts the same state, which the state
  // pointer would not show.
  const uint64_t play = playCount_;
  for (const AnimationEvent& event : clip.events()) {
    const bool due = event.time > from && event.time <= to;
    if (!due) continue;
    auto it = handlers_.find(event.functionName);
    if (it == handlers_.end() || !it->second) {
      Debug::LogError("Animation event '" + event.functionName + "' of clip '" + clip.name +
                      "' on '" + gameObject()->name + "' has no receiver");
      continue;
    }
    // Copied: the handler may replace itself.
    EventHandler handler = it->second;
    handler(event);
    // The reference is tested first, because the members can't be read once a handler has
    // destroyed the animator.
    if (!self || play != playCount_ || !isActiveAndEnabled()) return false;
  }
  return true;
}
