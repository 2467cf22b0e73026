/*
 * Checks the idle nudge of the hint button: not yet playing after 14.5 s without a tap, playing by
 * 15.5 s, and stopped by a found pair, with its timer running afterwards.
 */
#include "game/gameplay/BotMenu.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/gameplay/HintButtonAnimation.h"
#include "game/gameplay/HintButtonAnimationTimer.h"

namespace {
class HintButtonAnimationTimerTest : public GameplayScenario {
 protected:
  static HintButtonAnimation& Nudge() { return *Window().botMenu->hintAnimation; }
};

TEST_F(HintButtonAnimationTimerTest, NudgesAfterTheIdleTimeUntilAPairIsFound) {
  StartAt(3);
  harness->StepSeconds(14.5);
  EXPECT_FALSE(Nudge().IsAnimationPlaying());
  harness->StepSeconds(1);
  EXPECT_TRUE(Nudge().IsAnimationPlaying());
  Tap(Up(0));
  EXPECT_FALSE(Nudge().IsAnimationPlaying());
  EXPECT_TRUE(Nudge().timer->IsRunning());
}
}  // namespace
