/*
 * Checks the frames on which a ticker component raises its ten-second event. The event is reached
 * through the class, so a test can subscribe before a timer exists, and it keeps the returned
 * connection for as long as it wants ticks. Each test gets a fresh harness, so the expected frame
 * numbers count from its own start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/time/Time.h"
#include "game/foundation/Timer.h"
#include "support/TestPaths.h"

namespace {
// Quarter-second frames add up exactly, so every tick falls on a known frame: 10 s is 40 frames.
class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Harness::Options options;
    options.dataFolder = TestPaths::FreshDir("data");
    options.frameDelta = 0.25;
    harness = std::make_unique<Harness>(std::move(options));
  }
  void TearDown() override { harness.reset(); }

  // Records the frame of every tick for as long as the test runs.
  ScopedConnection RecordTicks() {
    return Timer::on10SecPass.Subscribe([this] { ticks.push_back(Time::frameCount); });
  }

  std::unique_ptr<Harness> harness;
  std::vector<uint64_t> ticks;
};
}  // namespace

TEST_F(TimerTest, TicksComeTenSecondsAfterTheFirstFrameAndThenTenSecondsAndAFrameApart) {
  ScopedConnection recording = RecordTicks();
  GameObject::Create("timer")->AddComponent<Timer>();
  harness->Step(40);
  EXPECT_TRUE(ticks.empty()) << "the first frame starts the wait, at 0.25 s";
  // The wait begins on frame 1, so the first tick is on 1 + 40 = 41. Each later wait begins a
  // frame after the tick, which gives 82 and 123.
  harness->Step(90);
  EXPECT_EQ(ticks, (std::vector<uint64_t>{41, 82, 123}));
}

TEST_F(TimerTest, TheTimeScaleStretchesTheInterval) {
  ScopedConnection recording = RecordTicks();
  Time::timeScale = 0.5f;
  GameObject::Create("timer")->AddComponent<Timer>();
  // At half speed a frame is worth 0.125 s, so 10 s takes 80 frames: the first tick is on 81, and
  // 81 frames later comes 162.
  harness->Step(170);
  EXPECT_EQ(ticks, (std::vector<uint64_t>{81, 162}));
}

TEST_F(TimerTest, ATickWithNoSubscriberRaisesNothingAndTheTickerGoesOn) {
  GameObject::Create("timer")->AddComponent<Timer>();
  // The tick on frame 41 passes unheard; subscribing after frame 60 catches the next one, on 82.
  harness->Step(60);
  ScopedConnection recording = RecordTicks();
  harness->Step(30);
  EXPECT_EQ(ticks, (std::vector<uint64_t>{82}));
}

TEST_F(TimerTest, SubscribersRunInSubscriptionOrder) {
  std::vector<int> order;
  ScopedConnection first = Timer::on10SecPass.Subscribe([&] { order.push_back(1); });
  ScopedConnection second = Timer::on10SecPass.Subscribe([&] { order.push_back(2); });
  GameObject::Create("timer")->AddComponent<Timer>();
  harness->Step(41);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TimerTest, TheTickerStopsForGoodWhenItsObjectIsSwitchedOffOrDestroyed) {
  ScopedConnection recording = RecordTicks();
  auto* switched = GameObject::Create("switched");
  switched->AddComponent<Timer>();
  harness->Step(50);
  switched->SetActive(false);
  harness->Step(1);
  switched->SetActive(true);

  // Held as a Ref because it is tested after the object is gone, when it must read as false.
  Ref<GameObject> destroyed = GameObject::Create("destroyed");
  destroyed->AddComponent<Timer>();
  harness->Step(10);
  Destroy(destroyed.get());
  // The second timer had 10 of the 40 frames it needs. Another 200 would bring out a tick from
  // either timer if one were still waiting.
  harness->Step(200);
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(ticks, (std::vector<uint64_t>{41}));
}
