/*
 * Checks how sound effects are spread over a pool of 15 audio sources and when they are stopped or
 * suppressed. The fixture turns sound on in the user data and fetches the shared settings object;
 * each play then leaves the source it used in a static field, which the tests compare with the
 * pool.
 */
#include <gtest/gtest.h>

#include "game/foundation/AudioSettings.h"
#include "support/UserDataTest.h"

namespace {
class AudioSettingsTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    // With sound off a play does nothing, so the other tests depend on this.
    User().isSound = true;
    audio = AudioSettings::Instance();
    ASSERT_NE(audio, nullptr);
  }
  AudioSettings* audio = nullptr;
};
}  // namespace

TEST_F(AudioSettingsTest, PlaysTakeThePooledSourcesInTurnStartingAtOne) {
  ASSERT_EQ(audio->universalAudioSource.size(), 15u);
  std::vector<int> used;
  for (int i = 0; i < 16; ++i) {
    audio->PlaySound(SoundTypes::Button);
    for (int k = 0; k < 15; ++k) {
      if (AudioSettings::currentAudioSource == audio->universalAudioSource[static_cast<size_t>(k)]) {
        used.push_back(k);
      }
    }
  }
  // The index advances before it is used: from 0 the first play takes source 1, the fifteenth
  // wraps to 0 and the sixteenth is back at 1.
  std::vector<int> expected{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 1};
  EXPECT_EQ(used, expected);
  EXPECT_TRUE(AudioSettings::currentAudioSource->isPlaying());
  EXPECT_FALSE(audio->universalAudioSource[2]->loop);
}

TEST_F(AudioSettingsTest, EachPlayTakesOneOfTheTypesClipsAtItsVolume) {
  audio->PlaySound(SoundTypes::FindDifference);
  AudioSource* source = AudioSettings::currentAudioSource.get();
  ASSERT_NE(source->clip, nullptr);
  const std::string name = source->clip->name;
  EXPECT_NE(name.find("FindDifference"), std::string::npos) << name;
  EXPECT_GT(source->volume, 0.f);
  EXPECT_LE(source->volume, 1.f);
}

TEST_F(AudioSettingsTest, WithSoundOffNothingChangesNotEvenThePoolIndex) {
  User().isSound = false;
  audio->PlaySound(SoundTypes::Error);
  // Still at its starting value, so a muted play uses up no turn.
  EXPECT_EQ(audio->currentAudioSourceIndex(), 0);
  for (auto& s : audio->universalAudioSource) EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSettingsTest, StopSoundStopsOnlyPlaysOfTheTypesFirstClip) {
  audio->PlaySound(SoundTypes::RewardCountingSound);
  // Each play overwrites the static field, so the source is kept here before the next one.
  AudioSource* counting = AudioSettings::currentAudioSource.get();
  audio->PlaySound(SoundTypes::Button);
  AudioSource* button = AudioSettings::currentAudioSource.get();
  audio->StopSound(SoundTypes::RewardCountingSound);
  EXPECT_FALSE(counting->isPlaying());
  EXPECT_TRUE(button->isPlaying());
}

TEST_F(AudioSettingsTest, AGivenSourceIsUsedButTheIndexStillAdvances) {
  auto* own = GameObject::Create("own")->AddComponent<AudioSource>();
  audio->PlaySound(SoundTypes::Tap, own);
  EXPECT_EQ(AudioSettings::currentAudioSource.get(), own);
  EXPECT_TRUE(own->isPlaying());
  // The caller's source played the sound, yet the turn counts, so the next pooled play would take
  // source 2.
  EXPECT_EQ(audio->currentAudioSourceIndex(), 1);
}
