/*
 * Follows the row of hearts through misses, an extra life and a restart, comparing each heart's
 * lit flag with the controller's count of lives. The hearts go out from the first to the last, and
 * the times-up window opens with the last. The final test shows that the count does not depend on
 * the row.
 */
#include <vector>

#include "game/gameplay/GameplayScenario.h"
#include "game/gameplay/Life.h"
#include "game/gameplay/UITimer.h"
#include "game/windows/TimesUpWindow.h"

namespace {
class UITimerTest : public GameplayScenario {
 protected:
  static UITimer& Row() { return *Window().levelUI->uiTimer; }
  static std::vector<bool> Lit() {
    std::vector<bool> lit;
    for (const auto& life : Row().lifes) lit.push_back(life->isActive);
    return lit;
  }
  static bool TimesUpOpen() {
    auto* window = WindowManager::GetWindowInstance<TimesUpWindow>();
    // The window instance may be null, which counts as closed.
    return window && window->gameObject()->activeInHierarchy();
  }
  // Past the miss detector's cooldown, so that every miss counts.
  void Miss() {
    harness->Tap(MissPoint());
    harness->StepSeconds(1.5);
  }
};

TEST_F(UITimerTest, EachMissTakesTheFirstLitHeartAndTheLastLosesTheLevel) {
  StartAt(2);
  ASSERT_EQ(Row().lifes.size(), 3u);
  EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true}));

  Miss();
  // The flags follow the row's order, so after one miss the first is false and LivesLeft would be
  // 2.
  EXPECT_EQ(Lit(), (std::vector<bool>{false, true, true}));
  // Once its going-out animation is over, the empty heart stands in for the lit one.
  const Life& first = *Row().lifes[0];
  EXPECT_FALSE(first.activeObj->activeSelf());
  EXPECT_TRUE(first.inActiveObj->activeSelf());
  EXPECT_TRUE(Row().lifes[1]->activeObj->activeSelf());
  EXPECT_FALSE(TimesUpOpen());

  Miss();
  EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(LivesLeft(), 1);
  Miss();
  EXPECT_EQ(Lit(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(LivesLeft(), 0);
  EXPECT_TRUE(TimesUpOpen());

  // An extra life relights the heart that went out last; the next miss takes it again.
  Controller().AddTime(60);
  harness->StepSeconds(1);
  EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(LivesLeft(), 1);
  EXPECT_TRUE(Row().lifes[2]->activeObj->activeSelf());
}

TEST_F(UITimerTest, ARestartedLevelRelightsTheWholeRow) {
  StartAt(2);
  Miss();
  Miss();
  Controller().Restart();
  // The restarted level is not assumed to be ready at once, so this waits until it is loaded and
  // in play.
  harness->StepUntil([] { return Controller().Level() != nullptr && Controller().IsInGame(); },
                     200);
  harness->StepSeconds(1);
  EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true}));
  EXPECT_EQ(LivesLeft(), 3);
}

TEST_F(UITimerTest, ARowWithoutHeartsStillCountsLivesAndLosesAtTheLast) {
  StartAt(2);
  // With no hearts to put out, the third miss must still lose the level, and the added time must
  // still give one life back.
  Row().lifes.clear();
  Miss();
  Miss();
  EXPECT_FALSE(TimesUpOpen());
  Miss();
  EXPECT_TRUE(TimesUpOpen());
  Controller().AddTime(60);
  EXPECT_EQ(LivesLeft(), 1);
}
}  // namespace
