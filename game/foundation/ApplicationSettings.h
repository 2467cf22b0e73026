#pragma once
#include <memory>
#include <string>

#include "engine/res/ScriptableObject.h"

// The app's release details as the editor stores them; nothing in the game reads them.
class ApplicationSettings : public ScriptableObject {
 public:
  static constexpr const char* SETTINGS_ASSET_PATH = "Settings/ApplicationSettings";

  // The loaded asset, or null while its resource is missing (each access tries again).
  static std::shared_ptr<ApplicationSettings> Instance();

  void Deserialize(const nlohmann::json& stored) override;

  std::string appVersion;
  std::string appVersionCode;
  std::string supportEmail;
};
