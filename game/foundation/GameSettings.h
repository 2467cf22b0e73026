#pragma once
#include <memory>
#include <vector>

#include "engine/res/ScriptableObject.h"

struct GameParametresDraft {
  int lifeCount = 3;
  int startHints = 10;
};

class GameSettings : public ScriptableObject {
 public:
  static std::shared_ptr<GameSettings> Instance();
  void Deserialize(const nlohmann::json& stored) override;
  GameParametresDraft gameParametres;
  std::vector<int> levelsOrder;
};
