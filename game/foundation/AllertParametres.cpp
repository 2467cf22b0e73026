/*
 * Reads both alert times from the stored JSON, passing no bounds.
 */
#include "game/foundation/AllertParametres.h"

#include "engine/res/JsonFields.h"

void AllertParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "allertTime", allertTime);
  JsonFields::Read(stored, "allertSoundTime", allertSoundTime);
}
