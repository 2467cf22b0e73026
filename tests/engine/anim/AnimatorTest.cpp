/*
 * Drives an Animator through harness frames of fixed length and checks the value its clip writes
 * and the order of the events it calls. The fixture binds two one-second clips to one Target: Pop,
 * a one-shot with a track and three events, and Spin, a loop with one event. Handlers append event
 * names to the target's calls, which the tests compare after a known number of steps. Some tests
 * swap a handler to switch state or destroy the object in mid-step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {
// What a template would hold: a value the clip drives and a record of the events it called.
struct Target : Component {
  float scale = 0;
  std::vector<std::string> calls;
};

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    harness->SetFrameDelta(0.25);
    // Long steps below stand for long frames in full.
    Time::maximumDeltaTime = 5;
    GameObject* go = GameObject::Create("button");
    target = go->AddComponent<Target>();
    animator = go->AddComponent<Animator>();
    AnimationClip pop("Pop", 1);
    pop.AddTrack<Target>("scale", AnimationCurve::Linear(0, 0, 1, 2), target,
                         [](Target& t, float v) { t.scale = v; });
    pop.AddEvent(0, "Begin").AddEvent(0.5f, "Middle").AddEvent(1, "End");
    animator->AddState(pop);
    AnimationClip spin("Spin", 1, true);
    spin.AddEvent(0.5f, "Middle");
    animator->AddState(spin);
    // Handlers are bound to the animator by event name, not to a clip, so the one for Middle
    // serves both Pop and Spin.
    for (const char* name : {"Begin", "Middle", "End"}) {
      animator->SetEventHandler(name, [this, name] { target->calls.push_back(name); });
    }
  }

  Target* target = nullptr;
  Animator* animator = nullptr;
};

// With frames of 0.25 s the first step covers the event at 0 and brings scale to 0.5; the second
// lands on 0.5 s, and an event exactly at the frame's end counts. After ten frames the normalized
// time is 2.5: it runs on past 1 although the pose is held.
TEST_F(AnimatorTest, PlaysTracksAndFiresEachEventOnceAtItsTime) {
  animator->Play("Pop");
  harness->Step();
  EXPECT_FLOAT_EQ(target->scale, 0.5f);
  EXPECT_EQ(target->calls, std::vector<std::string>{"Begin"});
  harness->Step();
  EXPECT_EQ(target->calls, (std::vector<std::string>{"Begin", "Middle"}));
  harness->Step(2);
  EXPECT_FLOAT_EQ(target->scale, 2);
  EXPECT_EQ(target->calls.back(), "End");
  harness->Step(6);
  EXPECT_EQ(target->calls.size(), 3u);
  EXPECT_FLOAT_EQ(target->scale, 2);  // a one-shot clip holds its last frame
  const AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo();
  EXPECT_TRUE(info.IsName("Pop"));
  EXPECT_TRUE(info.IsName("Base Layer.Pop"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 2.5f);
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventEveryLoopEvenOverLongSteps) {
  animator->Play("Spin");
  harness->Step(10);  // 2.5 s: events at 0.5, 1.5 and 2.5
  EXPECT_EQ(target->calls.size(), 3u);
  // From 2.5 s to 4.5 s the step passes 3.5 and ends on 4.5, so two calls join the first three.
  harness->SetFrameDelta(2.0);  // one step over two loops
  harness->Step();
  EXPECT_EQ(target->calls.size(), 5u);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 4.5f, 1e-5f);
}

TEST_F(AnimatorTest, PlayRestartsAndAnEventThatSwitchesStateEndsTheOldOne) {
  animator->Play("Pop");
  harness->Step(2);
  animator->Play("Pop");
  harness->Step();
  EXPECT_EQ(target->calls, (std::vector<std::string>{"Begin", "Middle", "Begin"}));
  EXPECT_FLOAT_EQ(target->scale, 0.5f);

  target->calls.clear();
  // This handler replaces the recording one. An empty list then shows that Pop's later events were
  // dropped, and also that Spin did not use up the rest of the step, or its own Middle at 0.5
  // would have been recorded.
  animator->SetEventHandler("Begin", [this] { animator->Play("Spin"); });
  animator->Play("Pop");
  harness->SetFrameDelta(1.0);  // Begin, Middle and End all fall in one step
  harness->Step();
  EXPECT_TRUE(target->calls.empty());
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Spin"));
}

TEST_F(AnimatorTest, SpeedScalesAndADisabledAnimatorHolds) {
  // At double speed a 0.25 s frame advances the clip by 0.5 s, hence a scale of 1; one more frame
  // would reach 2 were the animator not disabled.
  animator->speed = 2;
  animator->Play("Pop");
  harness->Step();
  EXPECT_FLOAT_EQ(target->scale, 1);
  animator->SetEnabled(false);
  harness->Step(2);
  EXPECT_FLOAT_EQ(target->scale, 1);
}

TEST_F(AnimatorTest, DefaultStateStartsWhenEnabled) {
  animator->defaultState = "Pop";
  // The component was enabled before defaultState was set, so the object is switched off and on to
  // go through enabling again.
  animator->gameObject()->SetActive(false);
  animator->gameObject()->SetActive(true);
  harness->Step();
  EXPECT_EQ(target->calls, std::vector<std::string>{"Begin"});
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Pop"));
}

TEST_F(AnimatorTest, UnknownStatesAndUnboundEventsAreReported) {
  animator->Play("Base Layer.Spin");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Spin"));
  // A failed Play leaves the current state running.
  animator->Play("Missing");
  EXPECT_TRUE(harness->Logged("state 'Missing' could not be found"));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Spin"));

  AnimationClip lonely("Lonely", 0.5f);
  lonely.AddEvent(0.25f, "Nobody");
  animator->AddState(lonely);
  animator->Play("Lonely");
  harness->Step();
  EXPECT_TRUE(harness->LoggedError("Animation event 'Nobody' of clip 'Lonely'"));
}

TEST_F(AnimatorTest, AnEventMayDestroyTheAnimatorsObject) {
  // Middle fires with End still due in the same step, so the animator must stop there without
  // touching itself again. Neither animator nor target may be used after this.
  animator->SetEventHandler("Middle", [this] { DestroyImmediate(animator->gameObject()); });
  animator->Play("Pop");
  harness->SetFrameDelta(1.0);
  harness->Step();
  harness->Step();
  EXPECT_TRUE(FindObjectsOfType<Animator>().empty());
}
}  // namespace
