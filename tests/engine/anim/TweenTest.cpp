/*
 * Checks single tweens: when they start, how they loop, pause, die and complete, and how eases and
 * the transform helpers shape their values. Most tests tween the plain float of a Holder component
 * through ValueTo, step frames of 0.25 s and compare the value after each step. A 1 s linear tween
 * from 0 to 10 therefore moves 2.5 a frame, which is the yardstick for many of the numbers.
 * Completion is counted by callbacks that write to locals of the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {
// A component whose plain values the tweens drive.
struct Holder : Component {
  float value = 0;
  Color color = Color(1, 0.5f, 0.25f, 1);
};

class TweenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A frame step that binary floats hold exactly keeps the expected values exact.
    harness->SetFrameDelta(0.25);
    holder = GameObject::Create("holder")->AddComponent<Holder>();
  }

  // Makes a tween with the default ease. Tests that check a value midway set Ease::Linear
  // themselves, and those that look just at the end or at the state may leave it out.
  Tween ValueTo(float end, float duration) {
    Ref<Holder> h(holder);
    return Tweens::To(
        holder, [h] { return h->value; }, [h](float v) { h->value = v; }, end, duration);
  }

  Holder* holder = nullptr;
};

TEST_F(TweenTest, PlaysFromTheNextFrameToItsEndAndCompletesOnce) {
  int completions = 0;
  Tween tween = ValueTo(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  // Creating the tween changes nothing by itself; the first movement comes with the next step.
  EXPECT_FLOAT_EQ(holder->value, 0);
  harness->Step();
  EXPECT_FLOAT_EQ(holder->value, 2.5f);
  harness->Step(3);
  EXPECT_FLOAT_EQ(holder->value, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  // A finished tween is inactive yet still reports completion, and a further second must not call
  // back again.
  harness->Step(4);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, MadeDuringAFrameFirstAdvancesOnTheNext) {
  Tween tween;
  struct Starter : Component {
    std::function<void()> onUpdate;
    void Update() override {
      if (onUpdate) onUpdate();
      // Cleared after its first call, so that one tween is made. Otherwise each frame would start
      // another one on the same value.
      onUpdate = nullptr;
    }
  };
  auto* starter = holder->gameObject()->AddComponent<Starter>();
  starter->onUpdate = [&] { tween = ValueTo(10, 1).SetEase(Ease::Linear); };
  harness->Step();  // Update makes the tween; the animation stage of that frame leaves it be
  ASSERT_TRUE(tween.IsActive());
  EXPECT_FLOAT_EQ(holder->value, 0);
  harness->Step();
  EXPECT_FLOAT_EQ(holder->value, 2.5f);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
  struct Expectation {
    LoopType type;
    int loops;
    std::vector<float> valuesPerFrame;  // at 0.25 s steps
  };
  // At the end of a pass the frame shows the end value, not the start of the next one: the fourth
  // frame gives 10 even with Restart. Yoyo with two loops finishes back at 0, while with three
  // loops the ninth frame is a quarter into the last pass.
  const Expectation cases[] = {
      {LoopType::Restart, 2, {2.5f, 5, 7.5f, 10, 2.5f, 5, 7.5f, 10, 10}},
      {LoopType::Yoyo, 2, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 0}},
      {LoopType::Yoyo, 3, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f}},
  };
  for (const auto& c : cases) {
    // The start is read from the current value, so what the case before left behind must be
    // cleared.
    holder->value = 0;
    int completions = 0;
    Tween tween = ValueTo(10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
      ++completions;
    });
    for (size_t frame = 0; frame < c.valuesPerFrame.size(); ++frame) {
      harness->Step();
      EXPECT_FLOAT_EQ(holder->value, c.valuesPerFrame[frame])
          << "loops " << c.loops << " frame " << frame;
    }
    // Nine frames are 2.25 s: enough for two loops of 1 s, too short for three.
    EXPECT_EQ(completions, c.loops == 3 ? 0 : 1) << "loops " << c.loops;
    // The three-loop tween is still running here, and its callback refers to a counter that ends
    // with this pass of the loop. Kill without an argument does not call it.
    tween.Kill();
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  bool completed = false;
  // A loop count of -1 means without end.
  Tween tween = ValueTo(10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
    completed = true;
  });
  harness->StepSeconds(10.25);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_FLOAT_EQ(holder->value, 2.5f);  // cycle 10 runs forwards again
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenPlayBegins) {
  ValueTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  harness->Step();
  holder->value = 6;  // changed during the delay: the tween starts from here
  harness->Step();
  EXPECT_FLOAT_EQ(holder->value, 6);
  harness->Step();
  // A quarter of the way from 6 to 10 is 6 + 4 * 0.25 = 7. A start read at creation would have
  // been 0 and given 2.5.
  EXPECT_FLOAT_EQ(holder->value, 7);
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCompleting) {
  bool completed = false;
  Tween tween = Tweens::Scale(holder->transform(), 2, 1).OnComplete([&] { completed = true; });
  harness->Step();
  Destroy(holder->gameObject());
  // Two seconds are twice the tween's length, so it would have completed had it outlived its
  // target.
  harness->Step(8);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletesFirst) {
  int completions = 0;
  Tween stopped = ValueTo(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  harness->Step();
  stopped.Kill();
  harness->Step(4);
  EXPECT_FLOAT_EQ(holder->value, 2.5f);
  EXPECT_EQ(completions, 0);

  Tween finished = ValueTo(20, 1).OnComplete([&] { ++completions; });
  harness->Step();
  // Kill(true) jumps to the end value and runs the completion callback within the call, without
  // waiting for a frame.
  finished.Kill(true);
  EXPECT_FLOAT_EQ(holder->value, 20);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByTargetTakesEveryTweenOfThatObject) {
  Transform* t = holder->transform();
  Tweens::Scale(t, 3, 1);
  Tweens::LocalMove(t, Vector3(5, 0, 0), 1);
  Tween other = ValueTo(1, 1);
  harness->Step();
  // Kill returns how many tweens it ended. Matching is by the target given at creation: the value
  // tween has the Holder component as its target, so it survives although it belongs to the same
  // game object.
  EXPECT_EQ(Tweens::Kill(t), 2);
  EXPECT_FALSE(Tweens::IsTweening(t));
  EXPECT_TRUE(other.IsActive());
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  Tween tween = ValueTo(10, 1).SetEase(Ease::Linear);
  harness->Step();
  tween.Pause();
  // The paused second is not caught up later: after Play the tween goes on from 2.5 to 5 in one
  // frame.
  harness->Step(4);
  EXPECT_FLOAT_EQ(holder->value, 2.5f);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  harness->Step();
  EXPECT_FLOAT_EQ(holder->value, 5);
}

TEST_F(TweenTest, ScaledTimeFreezesWithTheTimeScaleUnlessUnscaled) {
  Tween scaled = ValueTo(10, 1).SetEase(Ease::Linear);
  float unscaledValue = 0;
  Tweens::To(
      holder, [&] { return unscaledValue; }, [&](float v) { unscaledValue = v; }, 10, 1)
      .SetEase(Ease::Linear)
      .SetUnscaledTime();
  Time::timeScale = 0;
  // Half a second of real frame time passes, which brings the unscaled tween to 5 and leaves the
  // scaled one at 0.
  harness->Step(2);
  EXPECT_FLOAT_EQ(holder->value, 0);
  EXPECT_FLOAT_EQ(unscaledValue, 5);
}

TEST_F(TweenTest, EasesShapeTheProgress) {
  struct EaseCase {
    Ease ease;
    float t, expected;
  };
  // Worked values: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutQuad at 0.25 is 2 * 0.25 *
  // 0.25 = 0.125. OutBack goes above 1 on its way, so a result need not stay between 0 and 1.
  const EaseCase cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InOutSine, 0.25f, 0.1464466f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutElastic, 0.25f, 0.9116117f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
  }
  // Walks the enum by number, so InOutBounce has to stay the last value for this to cover them
  // all. Whatever the shape, an ease must begin at 0 and end at 1.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 0), 0) << e;
    EXPECT_FLOAT_EQ(EaseValue(static_cast<Ease>(e), 1), 1) << e;
  }
}

TEST_F(TweenTest, FadeChangesOnlyAlphaAndColourChangesAll) {
  Ref<Holder> h(holder);
  auto get = [h] { return h->color; };
  auto set = [h](Color c) { h->color = c; };
  Tweens::Fade(holder, get, set, 0, 1).SetEase(Ease::Linear);
  harness->Step(2);
  EXPECT_EQ(holder->color, Color(1, 0.5f, 0.25f, 0.5f));
  harness->Step(2);
  // Starts from the faded colour with alpha 0, so halfway the alpha is 0.5 on its way up while the
  // other channels are halved.
  Tweens::To(holder, get, set, Color(0, 0, 0, 1), 0.5f).SetEase(Ease::Linear);
  harness->Step();
  EXPECT_EQ(holder->color, Color(0.5f, 0.25f, 0.125f, 0.5f));
}

TEST_F(TweenTest, PunchSwingsAndSettlesOnTheStart) {
  Transform* t = holder->transform();
  t->localScale = Vector3(1, 1, 1);
  // The swing has a strength of 0.5 that fades linearly with time: 0.5 * 0.75 = 0.375 above the
  // start at the first peak, 0.5 * 0.25 = 0.125 below it at the second.
  Tweens::PunchScale(t, Vector3(0.5f, 0.5f, 0), 1, 2);
  harness->Step();  // a quarter in: the first swing's peak, damped by 3/4
  EXPECT_NEAR(t->localScale.x, 1.375f, 1e-5f);
  harness->Step(2);  // three quarters in: the swing back, past the start
  EXPECT_NEAR(t->localScale.x, 1 - 0.125f, 1e-5f);
  harness->Step();
  EXPECT_EQ(t->localScale, Vector3(1, 1, 1));
}

TEST_F(TweenTest, RotateTakesTheShortWayRound) {
  Transform* t = holder->transform();
  t->localRotation = Quaternion::Euler(0, 0, 350);
  Tweens::Rotate(t, Vector3(0, 0, 10), 1).SetEase(Ease::Linear);
  harness->Step(2);
  const float z = t->rotation().eulerAngles().z;
  // Halfway between 350 and 10 the short way is 0, which may also be read as just under 360, so
  // the distance to the nearer of the two is taken. The long way round would pass 180 here.
  EXPECT_NEAR(std::min(z, 360 - z), 0, 1e-3f);
  harness->Step(2);
  EXPECT_NEAR(t->rotation().eulerAngles().z, 10, 1e-3f);
}
}  // namespace
