/*
 * Reads one sound type's settings from JSON, going through local variables for the enum and the
 * clip paths because the stored forms differ from the fields.
 */
#include "game/foundation/SoundSetting.h"

#include "engine/res/JsonFields.h"

void SoundSetting::Deserialize(const nlohmann::json& stored) {
  int type = static_cast<int>(soundTypes);
  JsonFields::Read(stored, "soundTypes", type);
  soundTypes = static_cast<SoundTypes>(type);
  JsonFields::Read(stored, "volume", volume);
  std::vector<std::string> paths;
  JsonFields::Read(stored, "clips", paths);
  // Emptied first, so that reading again replaces the clips and does not add to them.
  clips.clear();
  for (const auto& path : paths) {
    if (auto clip = Resources::Load<AudioClip>(path)) clips.push_back(std::move(clip));
  }
}
