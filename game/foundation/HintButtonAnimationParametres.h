#pragma once
#include <nlohmann/json_fwd.hpp>

// Nudges of the hint button.
struct HintButtonAnimationParametres {
  // Idle time before the first nudge.
  float waitingTime = 15.0f;
  float animationInterval = 5.0f;
  // Misses at which the nudges start.
  int maxErrorTry = 2;

  void Deserialize(const nlohmann::json& stored);
};
