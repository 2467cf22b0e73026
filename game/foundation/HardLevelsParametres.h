#pragma once
#include <nlohmann/json_fwd.hpp>
#include <vector>

// Levels with 12 or 15 differences. A field without a code default (zero, false or empty here) is
// set by the settings asset alone.
struct HardLevelsParametres {
  // Level ids that count as hard for the level-complete window's next-level mark.
  std::vector<int> hardLevels{};
  // Found-pair circles on a hard level; the level-complete window uses half.
  float hardLevelsCircleScale = 0.6f;
  float checkmarkScaleFor12Differences = 0.8f;
  float checkmarkScaleFor15Differences = 0.65f;
  // Switches on the level-complete window's hard-level marks.
  bool useHardLevelsSign = false;

  void Deserialize(const nlohmann::json& stored);
};
