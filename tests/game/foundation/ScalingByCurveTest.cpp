/*
 * Drives a curve-based scaling animation frame by frame and checks what it writes to the target,
 * when it ends and which callback runs. The component sits on one object and scales another, so
 * its own object can be switched off while the target stays active. Frames of 0.25 s over a 0.5 s
 * linear curve put the samples on 0, 0.5 and 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/foundation/ScalingByCurve.h"
#include "support/EngineTest.h"

using Moravine::Animations::ScalingByCurve;

namespace {
class ScalingByCurveTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    harness->SetFrameDelta(0.25);
    scaling = GameObject::Create("popper")->AddComponent<ScalingByCurve>();
    scaling->curve = AnimationCurve::Linear(0, 0, 0.5f, 1);
    target = GameObject::Create("button")->transform();
    harness->Step();  // the animator's first frame
  }

  ScalingByCurve* scaling = nullptr;
  Transform* target = nullptr;
  // Callbacks push a label here, so the tests can tell which run ended and how often.
  std::vector<const char*> finished;
};

TEST_F(ScalingByCurveTest, AppliesAtOnceAndEndsOnTheFrameStrictlyPastTheLastKey) {
  scaling->StartAnimation(target, [this] { finished.push_back("first"); });
  EXPECT_EQ(target->localScale, Vector3(0, 0, 1));
  EXPECT_TRUE(scaling->Active());
  harness->Step();
  EXPECT_EQ(target->localScale, Vector3(0.5f, 0.5f, 1));
  harness->Step();  // exactly at the last key: applied, still running
  EXPECT_EQ(target->localScale, Vector3(1, 1, 1));
  EXPECT_TRUE(scaling->Active());
  EXPECT_TRUE(finished.empty());
  // The run's time is now 0.75 s, past the key at 0.5 s, so it ends and calls back. The four
  // frames after that show that it does so only once.
  harness->Step();
  EXPECT_FALSE(scaling->Active());
  EXPECT_EQ(finished, std::vector<const char*>{"first"});
  harness->Step(4);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(ScalingByCurveTest, ZScalingScalesAllThreeAxes) {
  // Without this flag z stays at 1, as the other tests expect.
  scaling->isZScaling = true;
  scaling->StartAnimation(target);
  harness->Step();
  EXPECT_EQ(target->localScale, Vector3(0.5f, 0.5f, 0.5f));
}

TEST_F(ScalingByCurveTest, StopLeavesTheScaleAndRunsNoCallback) {
  scaling->StartAnimation(target, [this] { finished.push_back("first"); });
  harness->Step();
  scaling->Stop();
  harness->Step(4);
  EXPECT_EQ(target->localScale, Vector3(0.5f, 0.5f, 1));
  EXPECT_TRUE(finished.empty());
}

TEST_F(ScalingByCurveTest, StartingAgainRestartsAndDropsTheFirstCallback) {
  scaling->StartAnimation(target, [this] { finished.push_back("first"); });
  harness->Step();
  // The restart samples the curve from 0 again, so the end comes three frames from here and not
  // two.
  scaling->StartAnimation(target, [this] { finished.push_back("second"); });
  EXPECT_EQ(target->localScale, Vector3(0, 0, 1));
  harness->Step(2);
  EXPECT_TRUE(finished.empty());
  harness->Step();
  EXPECT_EQ(finished, std::vector<const char*>{"second"});
}

TEST_F(ScalingByCurveTest, AStoppedClockFreezesTheRun) {
  scaling->StartAnimation(target, [this] { finished.push_back("first"); });
  Time::timeScale = 0;
  // Ten frames would be ample to finish the run if they carried any scaled time.
  harness->Step(10);
  EXPECT_EQ(target->localScale, Vector3(0, 0, 1));
  EXPECT_TRUE(scaling->Active());
}

TEST_F(ScalingByCurveTest, SwitchingTheObjectOffDropsTheRunAndItsCallback) {
  scaling->StartAnimation(target, [this] { finished.push_back("first"); });
  harness->Step();
  scaling->gameObject()->SetActive(false);
  EXPECT_FALSE(scaling->Active());
  harness->Step(5);
  scaling->gameObject()->SetActive(true);
  harness->Step(5);
  EXPECT_TRUE(finished.empty()) << "the callback belonged to the run that was dropped";
  EXPECT_EQ(target->localScale, Vector3(0.5f, 0.5f, 1)) << "left where it stood";

  // The component is usable again after the drop, and a new run needs its full three frames.
  scaling->StartAnimation(target, [this] { finished.push_back("second"); });
  harness->Step(3);
  EXPECT_EQ(finished, std::vector<const char*>{"second"});
}
}  // namespace
