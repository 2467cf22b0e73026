/*
 * Switches between a menu track and a level track and checks volume, enabled state and play
 * position. musicSources holds the track in use: a switch to that track is ignored, while a real
 * switch fades it out, disables it, puts the new track in its place and fades that in. When
 * nothing is playing, the fade-out is skipped. The user's music setting decides whether the new
 * track is enabled.
 */
#include <gtest/gtest.h>

#include "game/foundation/MusicController.h"
#include "support/UserDataTest.h"

namespace {
class MusicControllerTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    harness->SetFrameDelta(0.1);
    User().isMusic = true;
    // Built inactive and then switched on, as a scene is, so the tracks start with their clips.
    auto* go = GameObject::Create("Music");
    go->SetActive(false);
    menu = AddTrack(go, "Sounds/Music_Menu");
    level = AddTrack(go, "Sounds/Music_Level");
    music = go->AddComponent<MusicController>();
    music->menuMusic = menu;
    music->lvlMusic = level;
    // Disabled before the object is activated, so playOnAwake starts the menu track alone.
    level->SetEnabled(false);
    music->musicSources = {menu};
    go->SetActive(true);
    harness->Step(2);
  }
  AudioSource* AddTrack(GameObject* go, const std::string& path) {
    auto* source = go->AddComponent<AudioSource>();
    source->clip = Resources::Load<AudioClip>(path);
    source->loop = true;
    source->playOnAwake = true;
    return source;
  }
  MusicController* music = nullptr;
  AudioSource* menu = nullptr;
  AudioSource* level = nullptr;
};
}  // namespace

TEST_F(MusicControllerTest, ASwitchFadesTheOldTrackOutAndTheNewOneInOverTheNewTracksTime) {
  ASSERT_TRUE(menu->isPlaying());
  music->levelFadeDuration = 0.5f;
  music->SwitchToLvlMusic();
  // This is 0.2 s into a 0.5 s fade-out: quieter but still playing. By 0.7 s the level track has
  // taken over, and by 1.3 s its fade-in is complete.
  harness->Step(2);
  EXPECT_LT(menu->volume, 1.f);
  EXPECT_TRUE(menu->isPlaying());
  harness->Step(5);
  EXPECT_FALSE(menu->isPlaying());
  EXPECT_FALSE(menu->enabled());
  EXPECT_TRUE(level->isPlaying());
  ASSERT_EQ(music->musicSources.size(), 1u);
  EXPECT_EQ(music->musicSources[0], level);
  harness->Step(6);
  EXPECT_FLOAT_EQ(level->volume, 1.f);
}

TEST_F(MusicControllerTest, ASwitchToTheTrackInUseDoesNothing) {
  music->SwitchToMenuMusic();
  harness->Step(20);
  EXPECT_TRUE(menu->isPlaying());
  EXPECT_FLOAT_EQ(menu->volume, 1.f);
}

TEST_F(MusicControllerTest, WithNothingPlayingTheFadeInStartsInTheSameFrame) {
  menu->Stop();
  music->SwitchToLvlMusic();
  EXPECT_TRUE(level->isPlaying());
  EXPECT_FLOAT_EQ(level->volume, 0.f);
}

TEST_F(MusicControllerTest, WithMusicOffTheNewTrackStaysDisabledUntilTheSwitchIsTurnedOn) {
  User().isMusic = false;
  music->menuFadeDuration = 0;
  // The level track is made the one in use, or the switch to the menu would do nothing.
  music->musicSources = {level};
  music->SwitchToMenuMusic();
  EXPECT_FALSE(menu->enabled());
  EXPECT_FLOAT_EQ(menu->volume, 1.f);
  EXPECT_FALSE(menu->isPlaying());
  music->UpdateMusicEnable(true);
  EXPECT_TRUE(menu->enabled());
  EXPECT_TRUE(menu->isPlaying()) << "an enabled music source is audible";
}

TEST_F(MusicControllerTest, ResumeAfterPauseRestoresThePlayPosition) {
  harness->Step(10);
  music->Pause();
  const float saved = menu->time();
  EXPECT_FALSE(menu->isPlaying());
  // Moved away from the saved position, so the last check passes by what Pause stored and not by
  // where the source happened to stand.
  menu->SetTime(0);
  harness->Step(5);
  music->Resume();
  EXPECT_TRUE(menu->isPlaying());
  EXPECT_FLOAT_EQ(menu->time(), saved);
}
