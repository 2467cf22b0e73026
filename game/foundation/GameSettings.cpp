/*
 * Loads the game's settings record section by section from JSON and finds a level's place in the
 * play order. Instance goes through SettingsAssetHolder with the asset path, so callers share its
 * lookup and must handle null.
 */
#include "game/foundation/GameSettings.h"

#include <algorithm>

#include "engine/res/JsonFields.h"
#include "game/foundation/SettingsAssetHolder.h"

std::shared_ptr<GameSettings> GameSettings::Instance() {
  return SettingsAssetHolder<GameSettings>::Get(SETTINGS_ASSET_PATH);
}

// Keys are looked up exactly as spelled here, odd spellings included; renaming one means changing
// the stored asset too.
void GameSettings::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "help", help);
  JsonFields::Read(stored, "gameParametres", gameParametres);
  JsonFields::Read(stored, "allertParametres", allertParametres);
  JsonFields::Read(stored, "autoHintsLevelsParametres", autoHintsLevelsParametres);
  JsonFields::Read(stored, "windowsParametres", windowsParametres);
  JsonFields::Read(stored, "zoomParametres", zoomParametres);
  JsonFields::Read(stored, "hintButtonAnimationParametres", hintButtonAnimationParametres);
  JsonFields::Read(stored, "vibrationParametres", vibrationParametres);
  JsonFields::Read(stored, "levelsOrder", levelsOrder);
  JsonFields::Read(stored, "hardLevelsParametres", hardLevelsParametres);
  JsonFields::Read(stored, "availableLanguages", availableLanguages);
  JsonFields::Read(stored, "printFontCharacterSet", printFontCharacterSet);
  JsonFields::Read(stored, "cheatParametres", cheatParametres);
  JsonFields::Read(stored, "adsParametres", adsParametres);
  JsonFields::Read(stored, "serverParametres", serverParametres);
  JsonFields::Read(stored, "lvlEditorParametres", lvlEditorParametres);
}

// With levelsOrder {7, 3, 7}, id 3 gives 1, id 7 gives 0 and id 9 gives -1. Callers must check for
// -1 before using the result as an index.
int GameSettings::GetIndexByLevelID(int levelNumber) const {
  auto found = std::find(levelsOrder.begin(), levelsOrder.end(), levelNumber);
  return found == levelsOrder.end() ? -1 : static_cast<int>(found - levelsOrder.begin());
}
