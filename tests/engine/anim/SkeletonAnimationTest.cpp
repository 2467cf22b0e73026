/*
 * Drives a small made-up skeleton through its animation state and checks events, completions,
 * mixing, queueing and the setup pose. The fixture builds the data in memory and subscribes two
 * handlers that write what the state raises into a shared log. Tests set or queue animations on
 * track 0, step the harness in frames of 0.125 s and compare the log with the expected order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {
class SkeletonAnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    harness->SetFrameDelta(0.125);
    auto data = std::make_shared<SkeletonData>();
    data->name = "chest";
    data->AddEvent({"drop", 3, 0, ""});
    // The event sits at 0.375 s, exactly three frames in, and the animation lasts eight frames.
    // Changing the frame step or these times shifts the step counts in the tests.
    data->AddAnimation({"open", 1, {{0.375f, "drop"}}});
    data->AddAnimation({"idle", 0.5f, {}});
    data->AddAnimation({"opened", 0.25f, {}});
    skeleton = GameObject::Create("chest")->AddComponent<SkeletonAnimation>();
    skeleton->skeletonData = data;
    // The data is assigned before Initialize, and the state is fetched after it. The handlers
    // below are attached to that state.
    skeleton->Initialize(false);
    state = skeleton->AnimationState();
    state->onEvent += [this](TrackEntry& entry, const SkeletonEvent& e) {
      log.push_back(entry.animation->name + ":" + e.data->name);
    };
    state->onComplete +=
        [this](TrackEntry& entry) { log.push_back(entry.animation->name + " done"); };
  }

  SkeletonAnimation* skeleton = nullptr;
  SkeletonAnimationState* state = nullptr;
  std::vector<std::string> log;
};

TEST_F(SkeletonAnimationTest, RaisesNamedEventsAndCompletesOneShotsOnce) {
  int ownCompletions = 0;
  auto entry = state->SetAnimation(0, "open", false);
  // The entry has its own completion signal beside the state-wide one, and both are expected to
  // fire once.
  entry->Complete += [&](TrackEntry&) { ++ownCompletions; };
  harness->Step(3);
  EXPECT_EQ(log, std::vector<std::string>{"open:drop"});
  EXPECT_EQ(state->data()->FindEvent("drop")->intValue, 3);
  harness->Step(5);
  EXPECT_EQ(log, (std::vector<std::string>{"open:drop", "open done"}));
  // Another full second passes after the end. A one-shot must add nothing to the log and must not
  // wrap back to 0.
  harness->Step(8);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_EQ(ownCompletions, 1);
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 1);  // holds the last pose
}

TEST_F(SkeletonAnimationTest, LoopsCompleteAtTheEndOfEveryLoop) {
  state->SetAnimation(0, "idle", true);
  // Three loops of 0.5 s end exactly here, so the third completion is already logged and the
  // animation time has wrapped to 0.
  harness->StepSeconds(1.5);
  EXPECT_EQ(log, (std::vector<std::string>{"idle done", "idle done", "idle done"}));
  EXPECT_FLOAT_EQ(state->GetCurrent(0)->AnimationTime(), 0);
}

TEST_F(SkeletonAnimationTest, SettingReplacesTheTrackAndMixesFromTheOldOne) {
  state->SetAnimation(0, "idle", true);
  harness->Step();
  auto open = state->SetAnimation(0, "open", false);
  // The mix length is set on the returned entry before the next step. One frame of 0.125 s is half
  // of 0.25 s, hence the alpha of 0.5, and the second frame ends the mix and releases the old
  // entry.
  open->mixDuration = 0.25f;
  harness->Step();
  EXPECT_EQ(open->mixingFrom->animation->name, "idle");
  EXPECT_FLOAT_EQ(open->MixAlpha(), 0.5f);
  harness->Step();
  EXPECT_EQ(open->mixingFrom, nullptr);

  auto cut = state->SetAnimation(0, "opened", true);
  // With no mix time the old animation is dropped by the next frame.
  cut->mixDuration = 0;
  harness->Step();
  EXPECT_EQ(cut->mixingFrom, nullptr);
}

TEST_F(SkeletonAnimationTest, QueuedAnimationStartsWhenTheCurrentOneEnds) {
  state->SetAnimation(0, "open", false);
  // The queued entry takes over at 1 s, when "open" ends. Its own loop of 0.25 s then completes at
  // 1.25 s.
  state->AddAnimation(0, "opened", true, 0);
  harness->StepSeconds(1);
  EXPECT_EQ(state->GetCurrent(0)->animation->name, "opened");
  harness->StepSeconds(0.25);
  EXPECT_EQ(log.back(), "opened done");
}

TEST_F(SkeletonAnimationTest, FreezeSetupPoseAndClearing) {
  state->SetAnimation(0, "open", false);
  skeleton->freeze = true;
  // Half a second would pass the event at 0.375 s, so an empty log shows that a frozen skeleton
  // does not advance its tracks.
  harness->Step(4);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(skeleton->AtSetupPose());
  skeleton->freeze = false;
  harness->Step();
  EXPECT_FALSE(skeleton->AtSetupPose());
  // The pose is reset separately from the tracks, and afterwards the skeleton is at its setup pose
  // with no current entry.
  skeleton->SetToSetupPose();
  state->ClearTracks();
  EXPECT_EQ(state->GetCurrent(0), nullptr);
  EXPECT_TRUE(skeleton->AtSetupPose());
  skeleton->color = Color(1, 1, 1, 0);
  EXPECT_EQ(skeleton->color.a, 0);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationIsReported) {
  // An unknown name yields a null entry as well as the logged error, so a caller has to check
  // before using the result.
  EXPECT_EQ(state->SetAnimation(0, "explode", false), nullptr);
  EXPECT_TRUE(harness->LoggedError("animation 'explode' not found"));
}
}  // namespace
