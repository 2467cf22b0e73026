#include "game/foundation/ServerParametres.h"

#include "engine/res/JsonFields.h"

void ServerParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "startLoadingAfterLvl", startLoadingAfterLvl);
  JsonFields::Read(stored, "levelsInPackCount", levelsInPackCount);
}
