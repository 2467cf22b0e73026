/*
 * Checks the marks that show where a miss was made, first through a real tap and then by calling
 * the pool directly. Marks are taken in order from a fixed set, and once all are showing the first
 * one is reused. The accessors reach into the running game window, so a level must be started
 * before they are called.
 */
#include "engine/core/GameObject.h"
#include "game/gameplay/Error.h"
#include "game/gameplay/ErrorsPool.h"
#include "game/gameplay/GameplayScenario.h"

namespace {
class ErrorsPoolTest : public GameplayScenario {
 protected:
  static ErrorsPool& Pool() { return *Window().levelUI->errorsPool; }
  static Error& Mark(int i) { return *Pool().Pool()[static_cast<size_t>(i)]; }
};

TEST_F(ErrorsPoolTest, AMissShowsAMarkAtTheTapForOneTurnOfItsRotation) {
  StartAt(2);
  ASSERT_GE(Pool().Pool().size(), 2u);
  EXPECT_EQ(Mark(0).gameObject()->name, "Error [0]");
  EXPECT_EQ(Mark(1).gameObject()->name, "Error [1]");
  EXPECT_EQ(ShownMissMarks(), 0);

  const Vector2 where = MissPoint();
  harness->Tap(where);
  ASSERT_TRUE(Mark(0).IsActive());
  EXPECT_EQ(ShownMissMarks(), 1);
  EXPECT_NEAR(Mark(0).transform()->position().x, where.x, 0.01f);
  EXPECT_NEAR(Mark(0).transform()->position().y, where.y, 0.01f);
  harness->StepSeconds(1);
  EXPECT_EQ(ShownMissMarks(), 0);
  EXPECT_EQ(Mark(0).transform()->localPosition, Vector3::zero());
}

TEST_F(ErrorsPoolTest, MarksStackUpUntilAllShowThenTheFirstJumpsToTheNewestMiss) {
  StartAt(2);
  const int marks = static_cast<int>(Pool().Pool().size());
  // No frame is stepped between these calls, so no mark can finish its turn and free its place
  // while the pool fills.
  for (int i = 0; i < marks; ++i) Pool().ActivateError(100.f + 10.f * i, 500);
  EXPECT_EQ(ShownMissMarks(), marks);
  EXPECT_NEAR(Mark(marks - 1).transform()->position().x, 100.f + 10.f * (marks - 1), 0.01f);

  // One more than the pool holds: the number shown stays the same, and mark 0 moves from (100,
  // 500) to (900, 700).
  Pool().ActivateError(900, 700);
  EXPECT_EQ(ShownMissMarks(), marks);
  EXPECT_NEAR(Mark(0).transform()->position().x, 900, 0.01f);
  EXPECT_NEAR(Mark(0).transform()->position().y, 700, 0.01f);
}

TEST_F(ErrorsPoolTest, AnEmptyPoolIsReportedAndItsMissesShowNothing) {
  StartAt(2);
  auto* empty = GameObject::Create("Empty Pool")->AddComponent<ErrorsPool>();
  empty->Init(&Level());
  EXPECT_TRUE(harness->LoggedError("The miss marks pool is empty"));
  empty->ActivateError(10, 10);
  EXPECT_TRUE(empty->Pool().empty());
}
}  // namespace
