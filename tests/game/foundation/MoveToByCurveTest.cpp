/*
 * Moves a transform along a curve with a sideways offset and checks the path, the landing and the
 * callback. The position is a blend from start to end plus an x offset read from a second curve; a
 * trail object, if given, is put at the same place. Both curves last one second, at 0.25 s a
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/foundation/MoveToByCurve.h"
#include "support/EngineTest.h"

using Moravine::Animations::MoveToByCurve;

namespace {
class MoveToByCurveTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    harness->SetFrameDelta(0.25);
    mover = GameObject::Create("star flight")->AddComponent<MoveToByCurve>();
    mover->curve = AnimationCurve::Linear(0, 0, 1, 1);
    // Out to the side and back: 0 at both ends, 3 half-way.
    mover->xOffset = AnimationCurve{Keyframe(0, 0), Keyframe(0.5f, 3), Keyframe(1, 0)};
    star = GameObject::Create("star")->transform();
    star->SetPosition(Vector3(10, 0, 0));
    trail = GameObject::Create("trail")->transform();
    harness->Step();
  }

  MoveToByCurve* mover = nullptr;
  Transform* star = nullptr;
  Transform* trail = nullptr;
};

TEST_F(MoveToByCurveTest, BowsOutAndLandsExactlyOnTheEnd) {
  int completions = 0;
  mover->StartAnimation(star, Vector3(10, 8, 0), trail, [&] { ++completions; });
  harness->Step(2);
  // Half-way, y is 4 of 8 and x is 10 plus the offset of 3.
  EXPECT_EQ(star->position(), Vector3(13, 4, 0));
  EXPECT_EQ(trail->position(), star->position());
  harness->Step(3);
  EXPECT_EQ(star->position(), Vector3(10, 8, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(&mover->GetOffsetCurve(), &mover->xOffset);
  EXPECT_EQ(&mover->GetCurve(), &mover->curve);
}

TEST_F(MoveToByCurveTest, TheCallbackIsClearedAfterItRunsButAStartInsideItKeepsItsOwn) {
  int firsts = 0, seconds = 0;
  mover->StartAnimation(star, Vector3(0, 0, 0), nullptr, [&] {
    ++firsts;
    // This start happens inside the running callback, so clearing the finished callback must not
    // wipe the new one; firsts staying at 1 shows that the old one is gone.
    mover->StartAnimation(star, Vector3(10, 0, 0), nullptr, [&] { ++seconds; });
  });
  harness->Step(5);
  EXPECT_EQ(firsts, 1);
  harness->Step(5);
  EXPECT_EQ(seconds, 1);
  EXPECT_EQ(firsts, 1);
  EXPECT_EQ(star->position(), Vector3(10, 0, 0));
}
}  // namespace
