#include "game/foundation/GameParametres.h"

#include "engine/res/JsonFields.h"

void GameParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "lifeCount", lifeCount);
  JsonFields::Read(stored, "levelTime", levelTime);
  JsonFields::Read(stored, "errorTime", errorTime);
  JsonFields::Read(stored, "startHints", startHints);
  JsonFields::Read(stored, "startsAfterLvl", startsAfterLvl);
  JsonFields::Read(stored, "tapImageHighlightColor", tapImageHighlightColor);
  JsonFields::Read(stored, "errorBlockTime", errorBlockTime);
  JsonFields::Read(stored, "tapRaycasetDeactivateDelay", tapRaycasetDeactivateDelay);
}
