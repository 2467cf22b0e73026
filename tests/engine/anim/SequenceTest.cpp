/*
 * Plays tween sequences against a stepped clock and checks the coordinates and callback logs they
 * leave behind. The fixture fixes a frame at 0.25 s and makes one target object. Each test builds
 * a sequence from MoveX and MoveY tweens, steps the harness by whole frames and reads the target's
 * local position. Because the tweens are linear, an expected value follows directly from the
 * elapsed time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {
class SequenceTest : public EngineTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, since the next line already uses the harness.
    EngineTest::SetUp();
    harness->SetFrameDelta(0.25);
    target = GameObject::Create("target")->transform();
  }

  // Each tweens one coordinate, so that tweens of x and y can overlap.
  Tween MoveX(float x, float duration) {
    // The lambdas hold their own Ref to the transform, while the raw pointer passed first names
    // the tween's target.
    Ref<Transform> t(target);
    return Tweens::To(
               target, [t] { return t->localPosition.x; }, [t](float v) { t->localPosition.x = v; },
               x, duration)
        .SetEase(Ease::Linear);
  }
  Tween MoveY(float y, float duration) {
    Ref<Transform> t(target);
    return Tweens::To(
               target, [t] { return t->localPosition.y; }, [t](float v) { t->localPosition.y = v; },
               y, duration)
        .SetEase(Ease::Linear);
  }

  Transform* target = nullptr;
};

TEST_F(SequenceTest, AppendedTweensPlayOneAfterAnotherFromWhereTheLastLeftOff) {
  Sequence seq = Sequence::Create();
  // Neither tween is given a start value. The second reads x when its turn comes, so it runs from
  // 10 to 20 and stands at 15 after 1.5 s.
  seq.Append(MoveX(10, 1)).Append(MoveX(20, 1));
  harness->Step(2);
  EXPECT_FLOAT_EQ(target->localPosition.x, 5);
  harness->Step(4);
  EXPECT_FLOAT_EQ(target->localPosition.x, 15);
  harness->Step(2);
  EXPECT_FLOAT_EQ(target->localPosition.x, 20);
  EXPECT_TRUE(seq.IsComplete());
}

TEST_F(SequenceTest, JoinAndInsertPlaceTweensAlongside) {
  // Join starts the y tween together with the x tween before it, at 0 s, and Insert takes an
  // absolute time. Between 1 s and 1.5 s nothing moves x, so it rests at 10. At 1.75 s the
  // inserted tween is halfway from 10 to 0.
  Sequence::Create().Append(MoveX(10, 1)).Join(MoveY(4, 0.5f)).Insert(1.5f, MoveX(0, 0.5f));
  harness->Step(2);
  EXPECT_EQ(target->localPosition, Vector3(5, 4, 0));
  harness->Step(3);
  EXPECT_FLOAT_EQ(target->localPosition.x, 10);
  harness->Step(2);
  EXPECT_FLOAT_EQ(target->localPosition.x, 5);
}

TEST_F(SequenceTest, CallbacksRunOnceAtTheirPlaceInOrder) {
  std::vector<std::string> log;
  Sequence seq = Sequence::Create();
  // The timeline is: callback at 0 s, tween until 0.5 s, pause until 1 s, second callback at 1 s.
  // That last callback and the completion fall in the same frame, and the log fixes their order.
  seq.AppendCallback([&] { log.push_back("start"); })
      .Append(MoveX(10, 0.5f))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("x=" + std::to_string(int(target->localPosition.x))); })
      .OnComplete([&] { log.push_back("complete"); });
  harness->Step();
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  harness->Step(2);
  EXPECT_EQ(log.size(), 1u);
  harness->Step();
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "x=10", "complete"}));
  harness->Step(4);
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
  int calls = 0;
  Sequence seq = Sequence::Create();
  seq.Append(MoveX(10, 0.5f)).AppendCallback([&] { ++calls; });
  seq.SetLoops(3);
  harness->Step(3);  // 0.75 s: into the second loop
  EXPECT_EQ(calls, 1);
  // A restarted loop begins at 0 again. If it read the current x of 10 as its start, this would be
  // 10 instead of 5.
  EXPECT_FLOAT_EQ(target->localPosition.x, 5);
  harness->Step(3);
  EXPECT_EQ(calls, 3);
  EXPECT_FLOAT_EQ(target->localPosition.x, 10);
  EXPECT_TRUE(seq.IsComplete());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
  Sequence seq = Sequence::Create();
  seq.Append(MoveX(10, 0.5f)).Append(MoveX(20, 0.5f));
  // One pass lasts 1 s, so the way back at 1.25 s shows the timeline at 0.75 s, which is halfway
  // through the second tween.
  seq.SetLoops(2, LoopType::Yoyo);
  harness->Step(5);  // 1.25 s: a quarter back
  EXPECT_FLOAT_EQ(target->localPosition.x, 15);
  harness->Step(2);  // 1.75 s: three quarters back, inside the first tween again
  EXPECT_FLOAT_EQ(target->localPosition.x, 5);
  harness->Step();
  EXPECT_FLOAT_EQ(target->localPosition.x, 0);
  EXPECT_TRUE(seq.IsComplete());
}

TEST_F(SequenceTest, KilledSequenceStopsItsChildrenAndPlacedTweensNoLongerRunAlone) {
  Tween child = MoveX(10, 1);
  Sequence seq = Sequence::Create();
  // Placing a tween hands its timing to the sequence. Running alone, the child would already be at
  // 5 after these two frames.
  seq.AppendInterval(1).Append(child);
  harness->Step(2);
  EXPECT_FLOAT_EQ(target->localPosition.x, 0);  // the child waits for its place
  seq.Kill();
  harness->Step(8);
  EXPECT_FLOAT_EQ(target->localPosition.x, 0);
}

TEST_F(SequenceTest, DiesWhenTheObjectItIsLinkedToGoes) {
  int calls = 0;
  Sequence seq = Sequence::Create();
  seq.AppendInterval(0.5f).AppendCallback([&] { ++calls; }).SetLink(target->gameObject());
  Destroy(target->gameObject());
  // One second passes, well beyond the callback's place at 0.5 s, so a sequence still alive would
  // have counted.
  harness->Step(4);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, CannotChangeOnceStarted) {
  Sequence seq = Sequence::Create();
  seq.Append(MoveX(10, 1));
  harness->Step();
  Tween late = MoveY(5, 0.25f);
  // The refused tween is not lost: it lasts a single frame, so one more step brings y to 5.
  seq.Append(late);
  EXPECT_TRUE(harness->LoggedError("has started playing"));
  harness->Step();
  EXPECT_FLOAT_EQ(target->localPosition.y, 5);  // it plays on its own instead
}
}  // namespace
