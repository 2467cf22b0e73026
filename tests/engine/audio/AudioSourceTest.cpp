/*
 * Checks the play state and position of an audio source together with the commands it sends to the
 * audio output. The fixture installs an output that makes no sound and writes each call into the
 * heard list. It then makes a source with a clip of exactly one second, so that the position in
 * seconds is also the fraction played. Tests control the source, step frames of 0.125 s and
 * compare position, state and the recorded calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {
// Writes down what the sources ask of the platform's mixer.
class RecordingOutput : public AudioOutput {
 public:
  explicit RecordingOutput(std::vector<std::string>* log) : log_(log) {}
  void Play(const AudioSource&, float position) override {
    // Cutting to four characters leaves two decimals for values below 10, and it truncates instead
    // of rounding: 0.625 would read "0.62".
    log_->push_back("play@" + std::to_string(position).substr(0, 4));
  }
  void Stop(const AudioSource&) override { log_->push_back("stop"); }
  void Pause(const AudioSource&) override { log_->push_back("pause"); }
  void Resume(const AudioSource&) override { log_->push_back("resume"); }
  void SetVolume(const AudioSource&, float v) override {
    log_->push_back("volume " + std::to_string(v).substr(0, 4));
  }
  void SetPosition(const AudioSource&, float p) override {
    log_->push_back("seek " + std::to_string(p).substr(0, 4));
  }

 private:
  // Not owned: points at the fixture's list, which has to outlive the installed output.
  std::vector<std::string>* log_;
};

class AudioSourceTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    harness->SetFrameDelta(0.125);
    AudioOutput::Install(std::make_unique<RecordingOutput>(&heard));
    // One second of silence at 8 samples a second.
    clip = std::make_shared<AudioClip>("Beep", 8, 1, std::vector<int16_t>(8, 0));
    GameObject* go = GameObject::Create("speaker");
    // Inactive while the component is added, so that the clip and playOnAwake are in place before
    // it wakes.
    go->SetActive(false);
    source = go->AddComponent<AudioSource>();
    source->clip = clip;
    source->playOnAwake = false;
    go->SetActive(true);
  }
  void TearDown() override {
    // The recorder is removed before the engine is taken down, so calls made during that are not
    // written to the list.
    AudioOutput::Install(nullptr);
    EngineTest::TearDown();
  }

  std::vector<std::string> heard;
  std::shared_ptr<AudioClip> clip;
  AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AOneShotClipStopsAtItsEnd) {
  source->Play();
  harness->StepSeconds(0.875);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.875f);
  // This frame reaches 1 s, the clip's end. The source stops and its position returns to 0 rather
  // than staying at the end.
  harness->Step();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"play@0.00", "stop"}));
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndUnPauseResumes) {
  source->Play();
  harness->StepSeconds(0.5);
  source->Pause();
  harness->StepSeconds(2);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
  source->UnPause();
  harness->StepSeconds(0.25);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.75f);
  // Resuming is a call of its own. A second "play" here would mean that the sound had been started
  // afresh.
  EXPECT_EQ(heard, (std::vector<std::string>{"play@0.00", "pause", "resume"}));
}

TEST_F(AudioSourceTest, ALoopingClipWraps) {
  source->loop = true;
  source->Play();
  harness->StepSeconds(2.25);
  EXPECT_TRUE(source->isPlaying());
  // Two full rounds are dropped from 2.25 s, leaving 0.25.
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

TEST_F(AudioSourceTest, PlayRestartsAndAPositionSetBeforehandIsWhereItStarts) {
  source->Play();
  harness->StepSeconds(0.5);
  // Play on a source that is already playing goes back to 0, whereas the position set below while
  // it is paused is kept.
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 0);
  source->Pause();
  source->SetTime(0.625f);
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 0.625f);
  source->Stop();
  source->SetTime(5);  // clamped to the clip
  EXPECT_FLOAT_EQ(source->time(), 1);
  source->SetTime(0.25f);
  source->Play();
  harness->Step();
  EXPECT_FLOAT_EQ(source->time(), 0.375f);
}

TEST_F(AudioSourceTest, RunsInUnscaledTimeAtItsPitch) {
  Time::timeScale = 0;
  source->pitch = 2;
  source->Play();
  harness->StepSeconds(0.25);
  // A quarter second at double pitch covers 0.5 s of the clip, even though the time scale is 0.
  EXPECT_FLOAT_EQ(source->time(), 0.5f);
}

TEST_F(AudioSourceTest, OnlyAnEnabledSourcePlaysAndDisablingStopsIt) {
  source->SetEnabled(false);
  // Playing while disabled is refused with a message and is not remembered for later; the start
  // further down comes from playOnAwake.
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(harness->Logged("Can not play a disabled audio source"));

  source->playOnAwake = true;
  // playOnAwake takes effect on enabling, although the object has been active since the set-up.
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());
  harness->StepSeconds(0.5);
  // Deactivating the object stops the source like Stop, not like Pause: the position is lost.
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, VolumeAndMuteReachTheOutput) {
  source->Play();
  source->volume = 0.5f;
  // Volume and mute are plain fields, so a change reaches the output with the next frame. Muting
  // is sent as volume 0 and leaves the volume field at 0.5.
  harness->Step();
  source->mute = true;
  harness->Step();
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"play@0.00", "volume 0.50", "volume 0.00"}));
}

TEST_F(AudioSourceTest, ANewClipSilencesAPlayingSourceAndDestroyingStopsIt) {
  source->Play();
  source->clip = std::make_shared<AudioClip>("Other", 8, 1, std::vector<int16_t>(16, 0));
  // The exchanged clip is noticed in the next frame, which stops the source; the new clip has to
  // be started with Play.
  harness->Step();
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  DestroyImmediate(source->gameObject());
  // The Play just before has started the source again, so this last "stop" belongs to the
  // destruction and not to the clip change.
  EXPECT_EQ(heard.back(), "stop");
}
}  // namespace
