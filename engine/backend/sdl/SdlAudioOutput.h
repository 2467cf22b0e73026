#pragma once
#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

struct Mix_Chunk;

// Sources heard through SDL_mixer: each playing source has a mixer channel of its own, and each
// clip is converted once to the device's format. The engine keeps each source's state and
// position; this follows it. Pitch is not applied (SDL_mixer has no resampling per channel).
class SdlAudioOutput : public AudioOutput {
 public:
  // Opens the default audio device; null, with a warning, when there is none.
  static std::unique_ptr<SdlAudioOutput> Open();
  ~SdlAudioOutput() override;

  void Play(const AudioSource& source, float position) override;
  void Stop(const AudioSource& source) override;
  void Pause(const AudioSource& source) override;
  void Resume(const AudioSource& source) override;
  void SetVolume(const AudioSource& source, float volume) override;
  void SetPosition(const AudioSource& source, float position) override;

  // Once a frame: a looping source started part-way through its clip goes on from the start,
  // and clips nobody holds are let go.
  void Update();
  // The loudest sample the device was sent since the last call, from 0 to 1: a level meter.
  float TakePeak();
  // How many buffers the device has been sent so far.
  int mixedBuffers() const { return buffers_.load(); }
  // While the game is in the background the device is silent, whatever the sources do.
  void SetDevicePaused(bool paused);
  // Sources being heard now.
  int playingChannels() const;

 private:
  SdlAudioOutput(int frequency, unsigned short format, int channels);
  struct Converted {
    std::weak_ptr<AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
  };
  struct Channel {
    const AudioSource* owner = nullptr;
    std::shared_ptr<AudioClip> clip;
    Mix_Chunk* partial = nullptr;  // the rest of the clip from a start part-way through
    bool loopsAfterPartial = false;
  };
  Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
  int ChannelOf(const AudioSource& source) const;
  int FreeChannel();
  void Release(int channel);
  static void MeasurePeak(void* self, unsigned char* stream, int length);

  int frequency_;
  unsigned short format_;
  int deviceChannels_;
  std::unordered_map<const AudioClip*, Converted> converted_;
  std::vector<Channel> channels_;
  std::atomic<float> peak_{0};
  std::atomic<int> buffers_{0};
  int frames_ = 0;
};
