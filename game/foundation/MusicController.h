#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

// The menu and level music: a switch fades the playing track out and the new one in, both over
// the new track's fade time; the player's music switch enables or disables the track in use, and
// the play position is kept across advertisements.
class MusicController : public Component {
 public:
  // The track in use; after every switch it holds exactly the new track.
  std::vector<Ref<AudioSource>> musicSources;
  float menuFadeDuration = 1.0f;
  float levelFadeDuration = 0.5f;
  Ref<AudioSource> lvlMusic;
  Ref<AudioSource> menuMusic;

  void SwitchToLvlMusic();
  void SwitchToMenuMusic();
  void UpdateMusicEnable(bool value);
  void Pause();
  void Resume();

  void Start() override;

 private:
  void SwitchTo(const Ref<AudioSource>& target, float duration);
  Routine WaitForUserData();
  Routine FadeOutAndIn(Ref<AudioSource> from, Ref<AudioSource> to, float duration);

  std::vector<float> _musicTimes;
};
