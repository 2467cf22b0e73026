/*
 * Fills the window layout from stored JSON; the interface getters then return those fields
 * unchanged.
 */
#include "game/foundation/SettingsWindowParametres.h"

#include "engine/res/JsonFields.h"

void SettingsWindowParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "modalSize", modalSize);
  JsonFields::Read(stored, "textButtonsLocalPosition", textButtonsLocalPosition);
  JsonFields::Read(stored, "isContinueButtonActive", isContinueButtonActive);
}
