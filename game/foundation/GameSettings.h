#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/res/ScriptableObject.h"
#include "game/foundation/AdsParametres.h"
#include "game/foundation/AllertParametres.h"
#include "game/foundation/AutoHintsLevelsParametres.h"
#include "game/foundation/CheatParametres.h"
#include "game/foundation/GameParametres.h"
#include "game/foundation/HardLevelsParametres.h"
#include "game/foundation/HelpParametres.h"
#include "game/foundation/HintButtonAnimationParametres.h"
#include "game/foundation/LvlEditor.h"
#include "game/foundation/ServerParametres.h"
#include "game/foundation/VibrationParametres.h"
#include "game/foundation/WindowsParametres.h"
#include "game/foundation/ZoomParametres.h"

// Every tunable number of the game, loaded from its resource on first use and then only read.
// Game code never writes to it.
class GameSettings : public ScriptableObject {
 public:
  static constexpr const char* SETTINGS_ASSET_PATH = "Settings/GameSettings";
  // Declared for the editor's level list; the game never loads it.
  static constexpr const char* LEVEL_LIST_ASSET_PATH = "Settings/LevelList";

  // The loaded asset, or null while its resource is missing (each access tries again).
  static std::shared_ptr<GameSettings> Instance();

  void Deserialize(const nlohmann::json& stored) override;

  // The 0-based position of the first entry of levelsOrder equal to the id, or -1.
  int GetIndexByLevelID(int levelNumber) const;

  HelpParametres help;
  GameParametres gameParametres;
  AllertParametres allertParametres;
  AutoHintsLevelsParametres autoHintsLevelsParametres;
  WindowsParametres windowsParametres;
  ZoomParametres zoomParametres;
  HintButtonAnimationParametres hintButtonAnimationParametres;
  VibrationParametres vibrationParametres;
  // Entry i is the id of the level template ("Level {0:0000}") played at level position i + 1.
  std::vector<int> levelsOrder;
  HardLevelsParametres hardLevelsParametres;
  std::vector<std::string> availableLanguages;
  std::vector<std::string> printFontCharacterSet;
  CheatParametres cheatParametres;
  AdsParametres adsParametres;
  ServerParametres serverParametres;
  LvlEditor lvlEditorParametres;
};
