#include "game/foundation/AutoHintsLevelsParametres.h"

#include "engine/res/JsonFields.h"

void AutoHintsLevelsParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "autoHintsLevels", autoHintsLevels);
  JsonFields::Read(stored, "waitingTime", waitingTime);
}
