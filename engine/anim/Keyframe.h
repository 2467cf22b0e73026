#pragma once
#include <nlohmann/json_fwd.hpp>

// One key of an animation curve: a value at a time, with the slopes the curve leaves and enters
// it by. An infinite tangent makes the segment it touches hold its start value (a stepped key).
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
  constexpr Keyframe(float time_, float value_, float in, float out)
      : time(time_), value(value_), inTangent(in), outTangent(out) {}
  constexpr bool operator==(const Keyframe&) const = default;

  // {"time": .., "value": .., "inTangent": .., "outTangent": ..}; absent fields stay 0.
  void Deserialize(const nlohmann::json& stored);
};
