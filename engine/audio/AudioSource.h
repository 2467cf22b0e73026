#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/StageList.h"

// Plays a clip. Its position advances once a frame in unscaled time (times the pitch); a
// one-shot source stops at the clip's end and a looping one wraps. Only an enabled source on an
// active object plays: Play on any other logs a warning. Enabling starts it when playOnAwake is
// set; disabling stops it.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = true;
  float pitch = 1;
  bool mute = false;

  // From the start when playing already or stopped, from where it was when paused; a position
  // set while stopped or paused is where it starts.
  void Play();
  // Back to the start.
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // Seconds into the clip; a new position is clamped to the clip.
  float time() const { return static_cast<float>(position_); }
  void SetTime(float seconds);
  // The volume heard: 0 while muted.
  float EffectiveVolume() const;

  void OnEnable() override;
  void OnDisable() override;

  // Advances this source by a frame's unscaled time.
  void Advance(float unscaledDeltaTime);
  // The audio stage's pass over every source (frame stage 5).
  static void StepAll();

 private:
  enum class State { Stopped, Playing, Paused };
  static StageList<AudioSource>& Live();
  void Halt();

  State state_ = State::Stopped;
  double position_ = 0;
  std::shared_ptr<AudioClip> playingClip_;
  float heardVolume_ = -1;
};
