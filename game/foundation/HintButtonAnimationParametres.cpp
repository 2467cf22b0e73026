/*
 * Reads the nudge timings and miss count with limits; the interval's lower limit of 0.1 is above
 * zero.
 */
#include "game/foundation/HintButtonAnimationParametres.h"

#include "engine/res/JsonFields.h"

void HintButtonAnimationParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "waitingTime", waitingTime, 0.f, 600.f);
  JsonFields::Read(stored, "animationInterval", animationInterval, 0.1f, 600.f);
  JsonFields::Read(stored, "maxErrorTry", maxErrorTry, 0, 100);
}
