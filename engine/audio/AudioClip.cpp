/*
 * Loads sound clips and keeps them by resource path. Load asks the cache first, then finds and
 * reads the file and passes the bytes to WavDecoder. Only a decoded clip is stored, so a path that
 * failed is tried again on the next call.
 */
#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/audio/WavDecoder.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/res/AtomicFile.h"

namespace {
std::map<std::string, std::shared_ptr<AudioClip>>& Loaded() {
  static std::map<std::string, std::shared_ptr<AudioClip>> loaded;
  return loaded;
}

// Drops only the cache's share of each clip; one still held elsewhere lives on.
void ForgetLoaded() { Loaded().clear(); }
}  // namespace

AudioClip::AudioClip(std::string clipName, int frequency, int channels, std::vector<int16_t> data)
    : frequency_(frequency), channels_(channels), data_(std::move(data)) {
  name = std::move(clipName);
}

float AudioClip::length() const {
  return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.f;
}

template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& path) {
  // The static initializer adds the hook once, on the first load.
  static const bool hooked = (Engine::AddResetHook(&ForgetLoaded), true);
  (void)hooked;
  if (auto it = Loaded().find(path); it != Loaded().end()) return it->second;
  auto file = Find(path, {".wav", ".ogg"});
  if (!file) {
    Debug::LogError("AudioClip not found: " + path);
    return nullptr;
  }
  if (file->extension() == ".ogg") {
    Debug::LogError("AudioClip: '" + file->string() + "' is Ogg Vorbis, which cannot be decoded");
    return nullptr;
  }
  auto bytes = AtomicFile::Read(*file);
  if (!bytes) {
    Debug::LogError("AudioClip: cannot read '" + file->string() + "'");
    return nullptr;
  }
  // The name is the last part of the path. Without a slash, rfind gives npos, and adding 1 wraps
  // to 0 and keeps the whole path.
  auto clip = WavDecoder::Decode(*bytes, path.substr(path.rfind('/') + 1), file->string());
  if (clip) Loaded()[path] = clip;
  return clip;
}
