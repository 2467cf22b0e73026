/*
 * Stores keys sorted by time and evaluates the curve between them. Constructors, the factory
 * functions and deserialization all go through SetKeys, which sorts, while AddKey inserts at the
 * right place. Evaluate depends on that order, because it finds its segment by binary search.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace {
// Stable, so keys with equal times keep their given order and form a jump from the earlier key's
// value to the later one's.
void SortByTime(std::vector<Keyframe>& keys) {
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float HermiteSegment(const Keyframe& a, const Keyframe& b, float time) {
  const float span = b.time - a.time;
  if (span <= 0) return b.value;
  // An infinite slope would turn the sum into infinity or NaN; the segment holds its start value
  // instead.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float s = (time - a.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}
}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  // The slope from (0, 1) to (2, 5) is 2, and with it at both ends the cubic becomes a straight
  // line. Equal times would divide by zero, so they get slope 0.
  const float slope = timeEnd == timeStart ? 0.f : (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve{Keyframe(timeStart, valueStart, 0, slope),
                        Keyframe(timeEnd, valueEnd, slope, 0)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  return AnimationCurve{Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  SortByTime(keys);
  keys_ = std::move(keys);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // These two checks also guarantee that the search below finds a key with another one before it.
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key strictly after the time ends the segment that holds it.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  return HermiteSegment(*(next - 1), *next, time);
}

void AnimationCurve::Deserialize(const nlohmann::json& stored) {
  auto it = stored.find("keys");
  // A missing or null field leaves the present keys alone, whereas an empty array clears them.
  if (it == stored.end() || it->is_null()) return;
  if (!it->is_array()) {
    Debug::LogError("Animation curve field 'keys' is not an array; keeping the curve as it was");
    return;
  }
  std::vector<Keyframe> keys;
  for (const auto& item : *it) {
    Keyframe key;
    if (item.is_object()) {
      key.Deserialize(item);
      keys.push_back(key);
    } else {
      Debug::LogError("Animation curve key is not an object; skipped");
    }
  }
  SetKeys(std::move(keys));
}
