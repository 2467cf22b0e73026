#include "game/foundation/HintButtonAnimationParametres.h"

#include "engine/res/JsonFields.h"

void HintButtonAnimationParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "waitingTime", waitingTime);
  JsonFields::Read(stored, "animationInterval", animationInterval);
  JsonFields::Read(stored, "maxErrorTry", maxErrorTry);
}
