/*
 * Reads both developer values from the stored JSON, passing no bounds.
 */
#include "game/foundation/CheatParametres.h"

#include "engine/res/JsonFields.h"

void CheatParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "isTutorialDisabled", isTutorialDisabled);
  JsonFields::Read(stored, "addMetaStarsValue", addMetaStarsValue);
}
