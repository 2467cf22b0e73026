/*
 * Fills the gameplay settings from stored JSON. Each numeric field is read with a lower and upper
 * bound, and lifeCount alone starts above zero, at 1 to 10; the highlight colour has none.
 */
#include "game/foundation/GameParametres.h"

#include "engine/res/JsonFields.h"

void GameParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "lifeCount", lifeCount, 1, 10);
  JsonFields::Read(stored, "levelTime", levelTime, 0, 3600);
  JsonFields::Read(stored, "errorTime", errorTime, 0, 3600);
  JsonFields::Read(stored, "startHints", startHints, 0, 999);
  JsonFields::Read(stored, "startsAfterLvl", startsAfterLvl, 0, 100);
  JsonFields::Read(stored, "tapImageHighlightColor", tapImageHighlightColor);
  JsonFields::Read(stored, "errorBlockTime", errorBlockTime, 0.f, 10.f);
  JsonFields::Read(stored, "tapRaycasetDeactivateDelay", tapRaycasetDeactivateDelay, 0.f, 10.f);
}
