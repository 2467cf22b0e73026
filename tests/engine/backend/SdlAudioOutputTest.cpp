#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/backend/sdl/SdlAudioOutput.h"
#include "engine/core/GameObject.h"
#include "support/SdlEngine.h"

namespace {
// The audio device runs on its own clock: wait (a bounded while) for what it has done.
bool AwaitDevice(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

SdlBackend::Options WithSilentDevice() {
  // SDL's dummy device takes the mixed sound at the real rate and plays it nowhere.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SdlBackend::Options options = SdlEngine::Offscreen();
  options.audio = true;
  return options;
}

float Loudest(const AudioClip& clip) {
  float peak = 0;
  for (int16_t v : clip.data()) peak = std::max(peak, std::fabs(v / 32768.f));
  return peak;
}

class SdlAudioOutputTest : public ::testing::Test {
 protected:
  SdlEngine engine{WithSilentDevice()};
  SdlAudioOutput& output() { return *engine.backend().audio(); }

  AudioSource* Source(const std::string& clipPath, float volume, bool loop) {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->clip = Resources::Load<AudioClip>(clipPath);
    source->volume = volume;
    source->loop = loop;
    return source;
  }
  // The loudest sample of the buffers the device takes from now on, over a few buffers.
  float HeardPeak() {
    output().TakePeak();
    const int from = output().mixedBuffers();
    EXPECT_TRUE(AwaitDevice([&] { return output().mixedBuffers() >= from + 4; }));
    return output().TakePeak();
  }
};

TEST_F(SdlAudioOutputTest, AWavClipIsHeardAtItsVolumeUntilStopped) {
  ASSERT_NE(engine.backend().audio(), nullptr);
  AudioSource* source = Source("Sounds/Button_1", 0.5f, true);
  ASSERT_NE(source->clip, nullptr);
  EXPECT_FLOAT_EQ(HeardPeak(), 0);
  source->Play();
  // A looping clip, so that the whole of it passes through the device in the buffers listened to.
  const float expected = Loudest(*source->clip) * 0.5f;
  float heard = 0;
  ASSERT_TRUE(
      AwaitDevice([&] { return (heard = std::max(heard, HeardPeak())) > expected * 0.8f; }));
  EXPECT_LT(heard, expected * 1.2f);
  EXPECT_EQ(output().playingChannels(), 1);
  source->Stop();
  EXPECT_EQ(output().playingChannels(), 0);
  HeardPeak();  // the buffer being mixed while it stopped
  EXPECT_FLOAT_EQ(HeardPeak(), 0);
}

TEST_F(SdlAudioOutputTest, PauseSilencesAndUnPauseGoesOn) {
  AudioSource* music = Source("Sounds/Button_1", 1, true);
  music->Play();
  ASSERT_TRUE(AwaitDevice([&] { return HeardPeak() > 0.01f; }));
  music->Pause();
  EXPECT_EQ(output().playingChannels(), 0);
  HeardPeak();
  EXPECT_FLOAT_EQ(HeardPeak(), 0);
  music->UnPause();
  EXPECT_EQ(output().playingChannels(), 1);
  // Muting is heard as silence while the source goes on playing.
  music->mute = true;
  engine.Step();
  HeardPeak();
  EXPECT_FLOAT_EQ(HeardPeak(), 0);
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SdlAudioOutputTest, EverySourceHasAChannelOfItsOwn) {
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 40; ++i) sources.push_back(Source("Sounds/Button_1", 0.1f, true));
  for (AudioSource* s : sources) s->Play();
  EXPECT_EQ(output().playingChannels(), 40);
  sources[3]->Stop();
  EXPECT_EQ(output().playingChannels(), 39);
  DestroyImmediate(sources[5]->gameObject());
  EXPECT_EQ(output().playingChannels(), 38);
}
}  // namespace
