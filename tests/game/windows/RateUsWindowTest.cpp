/*
 * Checks what the rating dialog stores, reports and opens for each way of closing it. A test
 * starts a game with a chosen number of completed levels, shows the dialog directly, taps its
 * stars and then its rate or exit button. The results are read from the user record, the recorded
 * rate_us event and the list of opened addresses.
 */
#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/windows/RateUsWindow.h"

namespace {
class RateUsWindowTest : public GameplayScenario {
 protected:
  // In a level, with that many levels stored as complete, the dialog opened as the level flow
  // opens it.
  void OpenWithCompleted(int completed) {
    StartGame([completed](UserRecord& user) {
      // With 5 completed, level 6 is the current one and rows 1 to 5 are saved with progress 1.
      user.currentLevel = SafeInt(completed + 1);
      user.isShowRateDialog = true;
      for (int id = 1; id <= completed; ++id) {
        UserDBManager::userLevelData->SaveLevelData(id, {.progress = 1});
      }
    });
    shownAt = DateTime::Now();
    WindowManager::ShowWindow<RateUsWindow>(false);
    harness->Step(2);
  }
  DateTime shownAt;
  static RateUsWindow& RateUs() { return *WindowManager::GetWindowInstance<RateUsWindow>(); }
  static std::vector<Button*> Buttons() {
    return RateUs().gameObject()->GetComponentsInChildren<Button>();
  }
  // The five stars, then rate, then exit.
  void TapStar(int star) { harness->Tap(Buttons()[static_cast<size_t>(star - 1)]->gameObject()); }
  void TapRate() { harness->Tap(Buttons()[5]->gameObject()); }
  void TapExit() { harness->Tap(Buttons()[6]->gameObject()); }
  static int LitStars() {
    int lit = 0;
    for (const auto& star : RateUs().stars) lit += star->activeSelf();
    return lit;
  }
};

TEST_F(RateUsWindowTest, RatingReportsTheStarsAndFourOrFiveOpenTheStorePageOnTheNextFrame) {
  struct Case {
    int stars;
    bool opensStore;
  };
  for (const Case c : {Case{3, false}, Case{4, true}, Case{5, true}}) {
    SCOPED_TRACE(c.stars);
    OpenWithCompleted(5);
    EXPECT_EQ(LitStars(), 0);
    EXPECT_FALSE(Buttons()[5]->interactable) << "no rating before a star";
    EXPECT_FALSE(User().isShowRateDialog);
    EXPECT_EQ(User().showRateUsDateTime, shownAt);
    // All five are lit first, so choosing 3 also proves that the stars above it go out again.
    TapStar(5);
    TapStar(c.stars);
    EXPECT_EQ(LitStars(), c.stars);
    // Only the growth of the list is compared, so addresses opened in an earlier round of the loop
    // do not count.
    const size_t opened = Application::OpenedURLs().size();
    TapRate();
    EXPECT_FALSE(RateUs().gameObject()->activeSelf());
    const auto sent = Events("rate_us");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].parameters["show_reason"], "after_5_levels");
    EXPECT_EQ(sent[0].parameters["rate_result"], c.stars);
    EXPECT_TRUE(User().isRateGame);
    harness->Step();
    ASSERT_EQ(Application::OpenedURLs().size(), opened + (c.opensStore ? 1 : 0));
    if (c.opensStore) {
      EXPECT_EQ(Application::OpenedURLs().back(),
                "market://details?id=" + Application::identifier());
    }
    harness.reset();
  }
}

TEST_F(RateUsWindowTest, LeavingReportsZeroAndLeavesTheGameUnrated) {
  OpenWithCompleted(3);
  TapStar(4);
  TapExit();
  EXPECT_FALSE(RateUs().gameObject()->activeSelf());
  const auto sent = Events("rate_us");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].parameters["show_reason"], "after_3_levels");
  // The four stars picked before do not count: exit reports 0.
  EXPECT_EQ(sent[0].parameters["rate_result"], 0);
  EXPECT_FALSE(User().isRateGame);
  EXPECT_NE(User().showRateUsDateTime, DateTime::MinValue());
  // Frames are stepped since the rate button's page opens one frame late; an address opened that
  // way would show here.
  harness->Step(2);
  EXPECT_TRUE(Application::OpenedURLs().empty());
}
}  // namespace
