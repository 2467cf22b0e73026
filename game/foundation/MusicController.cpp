/*
 * Plays one music track at a time and cross-switches between menu and level music by coroutine.
 * Start waits for the user data before applying the player's music setting; a switch fades out the
 * first playing source, silences the rest, then makes the target the sole entry of musicSources.
 * Pause, Resume and UpdateMusicEnable act on that list, so they follow whichever track it holds.
 */
#include "game/foundation/MusicController.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/persistence/UserDBManager.h"

namespace {
// Counts as off while there is no user data.
bool MusicSwitchedOn() { return UserDBManager::user && UserDBManager::user->Current().isMusic; }
}  // namespace

void MusicController::Start() { StartCoroutine(WaitForUserData()); }

Routine MusicController::WaitForUserData() {
  _musicTimes.assign(musicSources.size(), 0.f);
  while (!UserDBManager::user) co_await WaitFrame{};
  const bool on = MusicSwitchedOn();
  for (auto& source : musicSources) {
    if (source) source->SetEnabled(on);
  }
}

void MusicController::SwitchToLvlMusic() { SwitchTo(lvlMusic, levelFadeDuration); }
void MusicController::SwitchToMenuMusic() { SwitchTo(menuMusic, menuFadeDuration); }

void MusicController::SwitchTo(const Ref<AudioSource>& target, float duration) {
  // A target already in the list is left as it is, so asking for the current track does not
  // restart it.
  if (std::find(musicSources.begin(), musicSources.end(), target) != musicSources.end()) return;
  Ref<AudioSource> active;
  for (auto& source : musicSources) {
    if (source && source->isPlaying()) {
      active = source;
      break;
    }
  }
  StartCoroutine(FadeOutAndIn(active, target, duration));
}

Routine MusicController::FadeOutAndIn(Ref<AudioSource> from, Ref<AudioSource> to, float duration) {
  if (from && from->isPlaying()) {
    const float startVolume = from->volume;
    // The reference is tested again after each wait, since the source may be gone by then. With a
    // duration of 0.5, t = 0.25 gives half the starting volume.
    for (float t = 0; t < duration && from; t += Time::deltaTime) {
      from->volume = startVolume * (1 - std::min(t / duration, 1.f));
      co_await WaitFrame{};
    }
    if (from) {
      from->volume = 0;
      from->Stop();
      from->SetEnabled(false);
    }
  }
  for (auto& source : musicSources) {
    if (source && source != to) {
      source->Stop();
      source->SetEnabled(false);
      source->volume = 0;
    }
  }
  if (!to) co_return;
  // Replaced only after the fade-out, so until then the list still refers to the outgoing track.
  musicSources = {to};
  to->SetEnabled(MusicSwitchedOn());
  to->volume = 0;
  to->Play();
  // A duration of 0 skips this loop and its division; the line after it sets full volume.
  for (float t = 0; t < duration && to; t += Time::deltaTime) {
    to->volume = std::min(t / duration, 1.f);
    co_await WaitFrame{};
  }
  if (to) to->volume = 1;
}

void MusicController::UpdateMusicEnable(bool value) {
  for (auto& source : musicSources) {
    if (source) source->SetEnabled(value);
  }
}

void MusicController::Pause() {
  // Sized anew because a switch may have changed the number of sources; missing ones keep 0.
  _musicTimes.assign(musicSources.size(), 0.f);
  for (size_t i = 0; i < musicSources.size(); ++i) {
    if (!musicSources[i]) continue;
    _musicTimes[i] = musicSources[i]->time();
    musicSources[i]->Pause();
  }
}

void MusicController::Resume() {
  const bool on = MusicSwitchedOn();
  for (size_t i = 0; i < musicSources.size(); ++i) {
    auto& source = musicSources[i];
    if (!source) continue;
    if (i < _musicTimes.size()) source->SetTime(_musicTimes[i]);
    source->SetEnabled(on);
    source->Play();
  }
}
