#include "game/foundation/VibrationParametres.h"

#include "engine/res/JsonFields.h"

void VibrationParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "errorVibrationInterval", errorVibrationInterval);
}
