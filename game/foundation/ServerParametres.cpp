/*
 * Reads the level pack settings from stored JSON, passing numeric bounds along with both fields.
 */
#include "game/foundation/ServerParametres.h"

#include "engine/res/JsonFields.h"

void ServerParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "startLoadingAfterLvl", startLoadingAfterLvl, 0, 100000);
  JsonFields::Read(stored, "levelsInPackCount", levelsInPackCount, 1, 100);
}
