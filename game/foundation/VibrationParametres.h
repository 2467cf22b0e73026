#pragma once
#include <nlohmann/json_fwd.hpp>

// Miss vibration. A field without a code default (zero, false or empty here) is set by the settings
// asset alone.
struct VibrationParametres {
  // Time between the two heavy pulses of a miss.
  float errorVibrationInterval = 0;

  void Deserialize(const nlohmann::json& stored);
};
