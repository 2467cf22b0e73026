#pragma once
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/anim/Keyframe.h"

// A curve of keys with tangents, evaluated as the editor's curve editor draws it: cubic Hermite
// segments between keys, the first key's value before it and the last key's value after it.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line between two keys, and an ease-in-out (flat tangents) between two keys.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  float Evaluate(float time) const;

  // Keys in time order.
  const std::vector<Keyframe>& keys() const { return keys_; }
  void SetKeys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(keys_.size()); }
  const Keyframe& operator[](int index) const { return keys_[index]; }
  // Inserts in time order and returns the new key's index; -1 when a key already sits at that time.
  int AddKey(const Keyframe& key);

  // {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]}
  void Deserialize(const nlohmann::json& stored);

 private:
  std::vector<Keyframe> keys_;
};
