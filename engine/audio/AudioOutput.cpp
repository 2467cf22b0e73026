/*
 * Holds the installed output and falls back to a silent one, so callers need no null check.
 * Install destroys the output it replaces, so do not keep a reference from Current across it.
 */
#include "engine/audio/AudioOutput.h"

namespace {
class SilentOutput : public AudioOutput {
 public:
  void Play(const AudioSource&, float) override {}
  void Stop(const AudioSource&) override {}
  void Pause(const AudioSource&) override {}
  void Resume(const AudioSource&) override {}
  void SetVolume(const AudioSource&, float) override {}
  void SetPosition(const AudioSource&, float) override {}
};

std::unique_ptr<AudioOutput>& Installed() {
  static std::unique_ptr<AudioOutput> installed;
  return installed;
}
}  // namespace

AudioOutput& AudioOutput::Current() {
  static SilentOutput silent;
  return Installed() ? *Installed() : silent;
}

void AudioOutput::Install(std::unique_ptr<AudioOutput> output) { Installed() = std::move(output); }
