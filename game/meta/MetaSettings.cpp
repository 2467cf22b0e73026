/*
 * Fills the settings from a stored JSON object, one read per field, under keys spelled exactly
 * like the members they fill.
 */
#include "game/meta/MetaSettings.h"

#include "engine/res/JsonFields.h"

void MetaSettings::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "MaximumActiveGoal", MaximumActiveGoal);
  JsonFields::Read(stored, "BackgroundName", BackgroundName);
  JsonFields::Read(stored, "PreviewColorName", PreviewColorName);
  JsonFields::Read(stored, "PreviewGreyName", PreviewGreyName);
  JsonFields::Read(stored, "PreviewDoneName", PreviewDoneName);
  JsonFields::Read(stored, "Areas", Areas);
}
