#pragma once
#include <nlohmann/json_fwd.hpp>

// Automatic hints on the first levels.
struct AutoHintsLevelsParametres {
  // The idle countdown runs on levels whose index is below this.
  int autoHintsLevels = 3;
  // Length of that idle countdown.
  float waitingTime = 30.0f;

  void Deserialize(const nlohmann::json& stored);
};
