#include "game/foundation/HardLevelsParametres.h"

#include "engine/res/JsonFields.h"

void HardLevelsParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "hardLevels", hardLevels);
  JsonFields::Read(stored, "hardLevelsCircleScale", hardLevelsCircleScale);
  JsonFields::Read(stored, "checkmarkScaleFor12Differences", checkmarkScaleFor12Differences);
  JsonFields::Read(stored, "checkmarkScaleFor15Differences", checkmarkScaleFor15Differences);
  JsonFields::Read(stored, "useHardLevelsSign", useHardLevelsSign);
}
