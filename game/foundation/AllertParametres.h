#pragma once
#include <nlohmann/json_fwd.hpp>

// Timer alerts; nothing reads them.
struct AllertParametres {
  float allertTime = 30.0f;
  float allertSoundTime = 10.0f;

  void Deserialize(const nlohmann::json& stored);
};
