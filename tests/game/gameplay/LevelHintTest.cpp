/*
 * Covers how a hint is paid for and shown: from the stored count, by a rewarded ad when none is
 * left, or free on the first level. A press may first enter a preparing phase while the pictures
 * zoom out, and the circles appear after it. The tests therefore press, wait for the active state,
 * and then look for the one open pair that is circled on both pictures. Two tests interrupt the
 * preparing phase with a second press and with a restart.
 */
#include <sqlite3.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/gameplay/BotMenu.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/gameplay/HintButton.h"
#include "game/gameplay/HintCircle.h"
#include "game/gameplay/LevelHint.h"
#include "game/gameplay/UIZoomImage.h"
#include "game/persistence/UserLevelDataTable.h"
#include "game/services/AdsManager.h"
#include "sdk/ads/AdMediationSdk.h"

namespace {
class LevelHintTest : public GameplayScenario {
 protected:
  void StartWithHints(int position, int hints) {
    StartGame([position, hints](UserRecord& user) {
      user.currentLevel = SafeInt(position);
      user.hintsCount = SafeInt(hints);
    });
  }
  static LevelHint& Hint() { return *Window().levelUI->levelHint; }
  static HintButton& Button() { return *Window().botMenu->hintButton; }
  void PressHint() { harness->Tap(Button().gameObject()); }
  // Zooms both pictures in, so that a hint has to wait for the zoom-out.
  static void ZoomIn() {
    for (const auto& t : UIZoomImage::Instance()->targetTransforms) t->localScale = {1.8f, 1.8f, 1};
  }
  bool WaitForHint() {
    return harness->StepUntil([] { return Hint().IsHintActive(); }, 600);
  }
  // What "user.db" holds now, read past the game's own copy.
  std::string StoredHints() const {
    sqlite3* db = nullptr;
    // Stays empty if the file cannot be opened or has no such row, so a failed read never passes
    // for a stored "0".
    std::string value;
    if (sqlite3_open((dataFolder / "user.db").c_str(), &db) == SQLITE_OK) {
      sqlite3_stmt* row = nullptr;
      sqlite3_prepare_v2(db, "SELECT value FROM User WHERE field = 'hintsCount'", -1, &row,
                         nullptr);
      // The row is null when the statement could not be prepared, for example because the table
      // does not exist.
      if (row && sqlite3_step(row) == SQLITE_ROW) {
        value = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
      }
      sqlite3_finalize(row);
    }
    // SQLite usually hands out a handle even when opening fails, so the close stands outside the
    // success branch; closing null does nothing.
    sqlite3_close(db);
    return value;
  }
  // The parent is compared as well as the position, so a circle placed right but attached under
  // the other picture does not count. The 0.01 absorbs float rounding.
  static bool Circles(HintCircle* circle, DifferenceTrigger* side, Transform* parent) {
    return circle->gameObject()->activeSelf() && circle->transform()->parent() == parent &&
           (circle->transform()->position() - side->CenterPosition()).magnitude() < 0.01f;
  }
  // The open pair both circles mark, or -1.
  static int CircledPair() {
    for (int i = 0; i < Level().totalDifferences; ++i) {
      if (!Up(i)->Triggered() && Circles(Hint().FirstHint(), Up(i), Level().UpCirclesParent()) &&
          Circles(Hint().SecondHint(), Down(i), Level().DownCirclesParent())) {
        return i;
      }
    }
    return -1;
  }
};

TEST_F(LevelHintTest, PaidHintSpendsSavesAndCirclesAnOpenPairOnBothSides) {
  StartWithHints(3, 1);
  Tap(Up(0));
  PressHint();
  EXPECT_EQ(User().hintsCount.GetValue(), 0);
  EXPECT_EQ(StoredHints(), "0");
  EXPECT_TRUE(Button().adIconBackground->gameObject()->activeSelf());
  ASSERT_TRUE(WaitForHint());
  const int pair = CircledPair();
  // Pair 0 was found before the press, so both -1 for no circled pair and 0 for the finished one
  // must fail.
  EXPECT_GT(pair, 0);
  EXPECT_FALSE(Button().IsInteractable());
}

TEST_F(LevelHintTest, WithNoHintLeftTheRewardedAdPaysForIt) {
  StartWithHints(3, 0);
  ASSERT_TRUE(WaitForAds());
  PressHint();
  EXPECT_EQ(Placements("video_ads_started"), std::vector<std::string>{"activate_hint_for_ad"});
  ASSERT_NE(ShownAd(), nullptr);
  EXPECT_TRUE(ShownAd()->rewarded());
  // The ad is on screen but not yet watched, and the hint must not come before the reward.
  harness->Step(5);
  EXPECT_FALSE(Hint().IsHintActive());
  WatchAdToTheEnd();
  EXPECT_TRUE(WaitForHint());
  EXPECT_EQ(User().hintsCount.GetValue(), 0);
}

TEST_F(LevelHintTest, FirstLevelHintIsFreeAndUnlimited) {
  StartWithHints(1, 2);
  EXPECT_FALSE(Button().hintsCountBackground->gameObject()->activeSelf());
  EXPECT_FALSE(Button().adIconBackground->gameObject()->activeSelf());
  // Three rounds against a stored count of 2: if the hints were paid for, the count could not
  // still be 2 at the end.
  for (int round = 0; round < 3; ++round) {
    PressHint();
    ASSERT_TRUE(WaitForHint());
    const int pair = CircledPair();
    ASSERT_GE(pair, 0);
    Tap(Down(pair));
    EXPECT_FALSE(Hint().IsHintActive());
    EXPECT_TRUE(Button().IsInteractable());
  }
  EXPECT_EQ(User().hintsCount.GetValue(), 2);
}

TEST_F(LevelHintTest, ASecondPressDuringTheZoomOutIsNotPaid) {
  StartWithHints(3, 5);
  ZoomIn();
  PressHint();
  ASSERT_TRUE(Hint().IsHintPreparing());
  PressHint();
  // One hint of the 5 is spent at the first press, before the circles show; the second press
  // leaves the count at 4.
  EXPECT_EQ(User().hintsCount.GetValue(), 4);
  ASSERT_TRUE(WaitForHint());
  EXPECT_EQ(User().hintsCount.GetValue(), 4);
}

TEST_F(LevelHintTest, RestartDuringTheZoomOutDropsTheHint) {
  StartWithHints(3, 5);
  ZoomIn();
  PressHint();
  ASSERT_TRUE(Hint().IsHintPreparing());
  Controller().Restart();
  EXPECT_FALSE(Hint().IsHintPreparing());
  // Long enough for a hint that survived the restart to finish its wait and show up.
  harness->Step(300);
  EXPECT_FALSE(Hint().IsHintActive());
  EXPECT_FALSE(Hint().FirstHint()->gameObject()->activeSelf());
  EXPECT_TRUE(Button().IsInteractable());
}
}  // namespace
