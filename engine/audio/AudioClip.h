#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/res/Resources.h"

// Decoded sound: sample frames at a frequency, channels interleaved, 16-bit values as the sound
// files hold them (kept so, they take half the room floats would).
class AudioClip : public Object {
 public:
  AudioClip(std::string clipName, int frequency, int channels, std::vector<int16_t> data);

  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Sample frames (one value per channel each).
  int samples() const { return channels_ > 0 ? static_cast<int>(data_.size() / channels_) : 0; }
  // Seconds.
  float length() const;
  const std::vector<int16_t>& data() const { return data_; }

 private:
  int frequency_;
  int channels_;
  std::vector<int16_t> data_;
};

// Clips by resource path ("Sounds/Button_1"), trying ".wav" then ".ogg" in the resource roots.
// The same path gives the same clip until the engine shuts down. A missing or unreadable file
// logs an error and gives null.
template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& path);
