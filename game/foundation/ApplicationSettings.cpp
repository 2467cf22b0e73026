/*
 * Fetches the asset through SettingsAssetHolder by its resource path, and fills the three text
 * fields from stored JSON under keys equal to their names.
 */
#include "game/foundation/ApplicationSettings.h"

#include "engine/res/JsonFields.h"
#include "game/foundation/SettingsAssetHolder.h"

std::shared_ptr<ApplicationSettings> ApplicationSettings::Instance() {
  return SettingsAssetHolder<ApplicationSettings>::Get(SETTINGS_ASSET_PATH);
}

void ApplicationSettings::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "appVersion", appVersion);
  JsonFields::Read(stored, "appVersionCode", appVersionCode);
  JsonFields::Read(stored, "supportEmail", supportEmail);
}
