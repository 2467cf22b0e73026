/*
 * Reads both hint settings, bounded to 0–10000 levels and 0–600 for the wait.
 */
#include "game/foundation/AutoHintsLevelsParametres.h"

#include "engine/res/JsonFields.h"

void AutoHintsLevelsParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "autoHintsLevels", autoHintsLevels, 0, 10000);
  JsonFields::Read(stored, "waitingTime", waitingTime, 0.f, 600.f);
}
