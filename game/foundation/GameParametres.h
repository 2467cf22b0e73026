#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"

// Level rules. A field without a code default (zero, false or empty here) is set by the settings
// asset alone.
struct GameParametres {
  // Lives at the start of a level.
  int lifeCount = 3;
  // Handed to the lives timer when a level stores no time of its own; the game has no countdown.
  int levelTime = 60;
  // Handed over and ignored the same way.
  int errorTime = 30;
  // Hints of a first run.
  int startHints = 10;
  // Stars awarded per won level.
  int startsAfterLvl = 1;
  Color tapImageHighlightColor{};
  // Cooldown after a miss during which further misses are ignored.
  float errorBlockTime = 1.0f;
  float tapRaycasetDeactivateDelay = 1.0f;

  void Deserialize(const nlohmann::json& stored);
};
