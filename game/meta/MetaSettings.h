#pragma once
#include <string>
#include <vector>

#include "engine/res/ScriptableObject.h"
#include "game/meta/AreaSettings.h"

// The meta layer's configuration: the areas in play order and the sprite names every area's atlas
// shares. The meta controller is handed it by the scene; it is never changed at run time.
class MetaSettings : public ScriptableObject {
 public:
  static constexpr const char* SETTINGS_ASSET_PATH = "Settings/MetaSettings";

  // Goal cards open at once once the menu tutorial is over.
  int MaximumActiveGoal = 3;
  std::string BackgroundName;
  std::string PreviewColorName;
  std::string PreviewGreyName;
  std::string PreviewDoneName;
  // The index is the area id; the area number shown to the player is id + 1.
  std::vector<AreaSettings> Areas;

  void Deserialize(const nlohmann::json& stored) override;
};
