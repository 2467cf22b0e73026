/*
 * Runs the clock and state of every source and tells the current AudioOutput about starts, stops,
 * pauses, seeks and volume changes. Nothing is read back from the output: the position kept here
 * decides when a clip ends. Sources join a shared list when constructed and leave it when
 * destroyed, and StepAll advances that list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

StageList<AudioSource>& AudioSource::Live() {
  static StageList<AudioSource> live;
  return live;
}

AudioSource::AudioSource() { Live().Add(this); }

AudioSource::~AudioSource() {
  // The output was given this source by reference, so it must hear of the end before the source is
  // gone.
  if (state_ != State::Stopped) AudioOutput::Current().Stop(*this);
  Live().Remove(this);
}

void AudioSource::StepAll() {
  Live().ForEach([](AudioSource* source) { source->Advance(Time::unscaledDeltaTime); });
}

float AudioSource::EffectiveVolume() const { return mute ? 0.f : std::clamp(volume, 0.f, 1.f); }

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("Can not play a disabled audio source" +
                      (gameObject() ? " ('" + gameObject()->name + "')" : std::string()));
    return;
  }
  if (!clip) return;
  // Playing again rewinds, and so does a clip swapped during a pause. A stopped source keeps the
  // position that SetTime gave it.
  if (state_ == State::Playing || (state_ == State::Paused && clip != playingClip_)) position_ = 0;
  // The clip may have been changed for a shorter one since the position was set.
  position_ = std::min(position_, static_cast<double>(clip->length()));
  playingClip_ = clip;
  state_ = State::Playing;
  // Remembered so that Advance reports the volume only when it changes.
  heardVolume_ = EffectiveVolume();
  AudioOutput::Current().Play(*this, time());
}

void AudioSource::Halt() {
  state_ = State::Stopped;
  position_ = 0;
  playingClip_ = nullptr;
}

void AudioSource::Stop() {
  // Read before Halt, which overwrites the state.
  const bool wasHeard = state_ != State::Stopped;
  Halt();
  if (wasHeard) AudioOutput::Current().Stop(*this);
}

void AudioSource::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  AudioOutput::Current().Pause(*this);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = State::Playing;
  AudioOutput::Current().Resume(*this);
}

void AudioSource::SetTime(float seconds) {
  // A stopped source will play clip, while a playing or paused one is still on the clip it started
  // with.
  const auto& of = state_ == State::Stopped ? clip : playingClip_;
  const double end = of ? of->length() : 0.0;
  position_ = std::clamp(static_cast<double>(seconds), 0.0, end);
  if (state_ != State::Stopped) AudioOutput::Current().SetPosition(*this, time());
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float unscaledDeltaTime) {
  if (state_ != State::Playing) return;
  // A new clip given to a playing source silences it until it is played again.
  if (clip != playingClip_) {
    Stop();
    return;
  }
  if (const float heard = EffectiveVolume(); heard != heardVolume_) {
    heardVolume_ = heard;
    AudioOutput::Current().SetVolume(*this, heard);
  }
  const double length = playingClip_->length();
  // A negative pitch holds the position still instead of running backwards.
  position_ += static_cast<double>(unscaledDeltaTime) * std::max(0.f, pitch);
  if (position_ < length) return;
  if (loop && length > 0) {
    // Keeps the overshoot: a 2 second clip at 2.1 goes on from 0.1. A looping clip of no length
    // stops instead.
    position_ = std::fmod(position_, length);
  } else {
    Stop();
  }
}
