#include "game/foundation/GameSettings.h"

#include "engine/res/JsonFields.h"
#include "engine/res/Resources.h"

std::shared_ptr<GameSettings> GameSettings::Instance() {
  static std::shared_ptr<GameSettings> instance;
  if (!instance) instance = Resources::Load<GameSettings>("Settings/GameSettings");
  return instance;
}

void GameSettings::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "levelsOrder", levelsOrder);
}
