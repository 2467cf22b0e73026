#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/foundation/SoundTypes.h"

// The clips and volume of one sound type in the sound settings asset.
struct SoundSetting {
  SoundTypes soundTypes = SoundTypes::Button;
  // One is chosen at random per play.
  std::vector<std::shared_ptr<AudioClip>> clips;
  float volume = 1.0f;

  // Clips are stored as resource paths ("Sounds/Button_1"); a path that does not load is logged
  // by the loader and left out.
  void Deserialize(const nlohmann::json& stored);
};
