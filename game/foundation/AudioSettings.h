#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/res/ScriptableObject.h"
#include "game/foundation/SoundSetting.h"

class GameObject;

// The sound settings asset: the clips and volume of every effect, and a pool of audio sources
// that effects take in turn, so that many can overlap.
class AudioSettings : public ScriptableObject {
 public:
  static constexpr int MaxAudioSourceCount = 15;
  static constexpr const char* SETTINGS_ASSET_PATH = "Settings/AudioSettings";

  // Loads the asset and builds its pool on first use.
  static AudioSettings* Instance();
  static void Init();

  // Plays one effect through the asset; nothing when the asset could not load (that was logged).
  static void Play(SoundTypes soundType);
  // Plays one effect unless the player's sound switch is off. `audioSource` may be null.
  void PlaySound(SoundTypes soundType, AudioSource* audioSource = nullptr);
  // Stops the pooled sources that play the type's first clip.
  void StopSound(SoundTypes soundType);

  void Deserialize(const nlohmann::json& stored) override;

  static inline Ref<AudioSource> currentAudioSource;

  std::vector<SoundSetting> soundSettings;
  std::vector<Ref<AudioSource>> universalAudioSource;
  int currentAudioSourceIndex() const { return _currentAudioSourceIndex; }

 private:
  void BuildPool();
  static void Drop();

  static inline std::shared_ptr<AudioSettings> _instance;
  int _currentAudioSourceIndex = 0;
  std::map<SoundTypes, SoundSetting> _soundSettingsDict;
  Ref<GameObject> poolObject_;
};
