/*
 * Plays sound effects from a settings asset through a rotating pool of sources. Instance loads the
 * asset when needed, and Init then builds the pool and indexes the settings by sound type.
 * PlaySound takes the next pool slot or the caller's source, picks a random clip and starts it.
 * The static instance lasts until the engine's reset hook calls Drop.
 */
#include "game/foundation/AudioSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/res/JsonFields.h"
#include "engine/res/Resources.h"
#include "game/foundation/URandom.h"
#include "game/persistence/UserDBManager.h"

namespace {
// The player's switch; with no user data loaded yet there is nobody to play for.
bool SoundSwitchedOn() {
  return UserDBManager::user && UserDBManager::user->Current().isSound;
}
}  // namespace

AudioSettings* AudioSettings::Instance() {
  if (!_instance) Init();
  return _instance.get();
}

void AudioSettings::Play(SoundTypes soundType) {
  if (AudioSettings* audio = Instance()) audio->PlaySound(soundType);
}

void AudioSettings::Init() {
  // A static local registers the hook once, however often Init runs after a reset or a failed
  // load.
  static const bool registered = (Engine::AddResetHook(&Drop), true);
  (void)registered;
  _instance = Resources::Load<AudioSettings>(SETTINGS_ASSET_PATH);
  if (!_instance) return;
  _instance->BuildPool();
  for (const auto& setting : _instance->soundSettings) {
    // Stores a copy; if a type is listed twice, the later entry wins.
    _instance->_soundSettingsDict[setting.soundTypes] = setting;
  }
}

void AudioSettings::Drop() {
  _instance.reset();
  currentAudioSource = nullptr;
}

void AudioSettings::BuildPool() {
  GameObject* holder = GameObject::Create("AudioSource");
  poolObject_ = holder;
  universalAudioSource.assign(MaxAudioSourceCount, nullptr);
  for (auto& slot : universalAudioSource) {
    auto* source = holder->AddComponent<AudioSource>();
    source->loop = false;
    source->playOnAwake = false;
    slot = source;
  }
}

void AudioSettings::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "soundSettings", soundSettings);
}

void AudioSettings::PlaySound(SoundTypes soundType, AudioSource* audioSource) {
  if (!SoundSwitchedOn()) return;
  // The pool lives in the scene that was active at the first play; when that scene has been
  // unloaded, effects would otherwise fall silent for the rest of the run.
  if (!poolObject_) BuildPool();
  // The index moves before use, so the first effect takes slot 1 and slot 14 is followed by 0. It
  // also moves when the caller supplies a source. After 15 pooled plays a slot is reused, even if
  // it is still sounding.
  _currentAudioSourceIndex = (_currentAudioSourceIndex + 1) % MaxAudioSourceCount;
  AudioSource* source = audioSource ? audioSource : universalAudioSource[_currentAudioSourceIndex].get();
  currentAudioSource = source;
  auto found = _soundSettingsDict.find(soundType);
  if (found == _soundSettingsDict.end() || found->second.clips.empty()) {
    Debug::LogError("No clip for sound type " + std::to_string(static_cast<int>(soundType)));
    return;
  }
  const SoundSetting& setting = found->second;
  const int clip = URandom::gameplay().Range(0, static_cast<int>(setting.clips.size()));
  source->clip = setting.clips[static_cast<size_t>(clip)];
  source->volume = setting.volume;
  source->Play();
}

void AudioSettings::StopSound(SoundTypes soundType) {
  auto found = _soundSettingsDict.find(soundType);
  if (found == _soundSettingsDict.end() || found->second.clips.empty()) return;
  const auto& first = found->second.clips.front();
  // Sources supplied by callers are not in the pool, so they play on. A Ref here is empty once the
  // pool's object is gone.
  for (auto& source : universalAudioSource) {
    if (source && source->clip == first && source->isPlaying()) source->Stop();
  }
}
