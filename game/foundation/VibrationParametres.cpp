/*
 * Reads the miss vibration's interval, passing 0 to 5 seconds as its bounds.
 */
#include "game/foundation/VibrationParametres.h"

#include "engine/res/JsonFields.h"

void VibrationParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "errorVibrationInterval", errorVibrationInterval, 0.f, 5.f);
}
