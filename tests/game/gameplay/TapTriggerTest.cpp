/*
 * Tests which presses on a difference count as a tap, using the limits for travel and hold time
 * from both sides, and then the trigger's own block switch. A rejected press must find nothing and
 * also cost no life.
 */
#include <gtest/gtest.h>

#include "game/gameplay/ErrorsPool.h"
#include "game/gameplay/GameplayScenario.h"

namespace {
class TapTriggerTest : public GameplayScenario {};

// How far the finger travels between press and release, and how long it stays down.
struct TapCase {
  const char* name;
  float travel;
  double hold;
  bool finds;
};
}  // namespace

TEST_F(TapTriggerTest, APressCountsOnlyWhenItMovesUnderTenPixelsAndLiftsWithinTheHoldTime) {
  const TapCase cases[] = {
      {"moved 9.9 px", 9.9f, 2 * kFrame, true},
      {"moved exactly 10 px", 10.0f, 2 * kFrame, false},
      {"released exactly 0.175 s after the press", 0, 0.175, true},
      {"released one frame later than that", 0, 0.175 + kFrame, false},
  };
  for (const TapCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartAt(2);
    DifferenceTrigger* trigger = Up(3);
    const Vector2 press = Centre(trigger);
    const Vector2 release = press + Vector2{c.travel, 0};
    harness->Press(press);
    if (c.travel > 0) {
      harness->MoveTo(release);
      // The move has already used one frame of the hold, so the release frame gets the rest: with
      // a hold of 2 frames, 1 frame is left.
      harness->SetFrameDelta(c.hold - kFrame);
    } else {
      // Without a move, a single frame spans the whole hold, which puts the release exactly on
      // 0.175 s.
      harness->SetFrameDelta(c.hold);
    }
    harness->Release();
    harness->SetFrameDelta(kFrame);
    harness->Step();

    EXPECT_EQ(trigger->IsComplete(), c.finds);
    EXPECT_EQ(trigger->Pair()->IsComplete(), c.finds);
    EXPECT_EQ(Level().FoundedDifferences(), c.finds ? 1 : 0);
    // A press that does not count is no miss either: the trigger took it.
    EXPECT_EQ(LivesLeft(), 3);
    EXPECT_EQ(ShownMissMarks(), 0);
    harness.reset();
  }
}

TEST_F(TapTriggerTest, ABlockedTriggerIgnoresReleasesAndADragAcrossThePictureDoesNothing) {
  StartAt(2);
  Up(0)->TapPossibilityBlock(true);
  Tap(Up(0));
  EXPECT_FALSE(Up(0)->IsComplete());

  harness->Drag(Centre(Up(1)), Centre(Up(1)) + Vector2{120, 0}, 6);
  // Starts beside every difference, where a plain tap would be a miss; as a drag it must cost no
  // life.
  harness->Drag(MissPoint(), MissPoint() + Vector2{0, 60}, 6);
  EXPECT_FALSE(Up(1)->IsComplete());
  EXPECT_EQ(Level().FoundedDifferences(), 0);
  EXPECT_EQ(LivesLeft(), 3);

  Up(0)->TapPossibilityBlock(false);
  Tap(Up(0));
  EXPECT_TRUE(Up(0)->IsComplete());
}
