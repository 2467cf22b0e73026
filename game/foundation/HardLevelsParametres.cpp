/*
 * Reads the hard-level list, mark scales and sign switch from JSON.
 */
#include "game/foundation/HardLevelsParametres.h"

#include "engine/res/JsonFields.h"

void HardLevelsParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "hardLevels", hardLevels);
  // All three scales share the limits 0.05 and 5; the lower one is above zero, where a mark would
  // vanish.
  JsonFields::Read(stored, "hardLevelsCircleScale", hardLevelsCircleScale, 0.05f, 5.f);
  JsonFields::Read(stored, "checkmarkScaleFor12Differences", checkmarkScaleFor12Differences, 0.05f,
                   5.f);
  JsonFields::Read(stored, "checkmarkScaleFor15Differences", checkmarkScaleFor15Differences, 0.05f,
                   5.f);
  JsonFields::Read(stored, "useHardLevelsSign", useHardLevelsSign);
}
