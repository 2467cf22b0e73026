#pragma once
#include <memory>

class AudioSource;

// Where sources are heard: the platform's mixer implements this per source. The engine keeps the
// state and the position of every source itself; the output follows it. Until a backend installs
// one, sources play silently.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // From the position in seconds, with the source's clip, volume, pitch and loop.
  virtual void Play(const AudioSource& source, float position) = 0;
  virtual void Stop(const AudioSource& source) = 0;
  virtual void Pause(const AudioSource& source) = 0;
  virtual void Resume(const AudioSource& source) = 0;
  // The volume heard: 0 while muted.
  virtual void SetVolume(const AudioSource& source, float volume) = 0;
  virtual void SetPosition(const AudioSource& source, float position) = 0;

  static AudioOutput& Current();
  // Null goes back to silence.
  static void Install(std::unique_ptr<AudioOutput> output);
};
