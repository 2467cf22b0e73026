/*
 * Plays a level until its lives are gone and checks the ways out of the times-up window: a watched
 * rewarded ad returns one life and play resumes, an ad closed early or not ready leaves the window
 * up, and a restart loads a new level with three lives. LoseAllLives comes before any press, as it
 * is what opens the window. Tests that show an ad wait for it with WaitForAds first, and tests of
 * a missing ad switch the scripted one off before the game starts.
 */
#include "engine/ui/Text.h"
#include "game/services/AdsManager.h"
#include "game/windows/TimesUpWindow.h"
#include "game/windows/WindowsScenario.h"

namespace {
class TimesUpWindowTest : public WindowsScenario {};

TEST_F(TimesUpWindowTest, TheLastLifeLostOpensTheWindowOverTheLevelWithMultiTouchOff) {
  StartAt(2);
  std::vector<bool> activity;
  // Declared after the vector it fills, so the subscription ends before the vector is destroyed.
  ScopedConnection c =
      TimesUpWindow::onTimesUpWindowActivity.Subscribe([&](bool on) { activity.push_back(on); });
  LoseAllLives();

  EXPECT_EQ(LivesLeft(), 0);
  EXPECT_TRUE(Window().gameObject()->activeSelf());
  EXPECT_EQ(activity, std::vector<bool>{true});
  EXPECT_FALSE(Input::multiTouchEnabled);
  EXPECT_EQ(TimesUp().tmpGetSeconds->text(), "+1 life");
}

TEST_F(TimesUpWindowTest, TheRewardGivesALifeBackClosesTheWindowAndPlayGoesOn) {
  StartAt(2);
  ASSERT_TRUE(WaitForAds());
  LoseAllLives();
  PressReward();

  EXPECT_EQ(Placements("video_ads_started"), std::vector<std::string>{"add_time_60"});
  ASSERT_NE(ShownAd(), nullptr);
  EXPECT_TRUE(ShownAd()->rewarded());
  // Until the reward arrives the window stays, and so does the lost state.
  harness->Step(3);
  EXPECT_TRUE(IsCurrent(TimesUp()));

  WatchAdToTheEnd();
  EXPECT_EQ(LivesLeft(), 1);
  EXPECT_TRUE(IsCurrent(Window()));
  EXPECT_FALSE(TimesUp().gameObject()->activeSelf());
  EXPECT_TRUE(Input::multiTouchEnabled);
  EXPECT_TRUE(Level().Timer()->IsRunning());

  harness->Step(2);
  // With the window closed a tap on the level counts again; under the open window the same tap
  // finds nothing.
  Tap(Up(0));
  harness->Step(2);
  EXPECT_EQ(Level().FoundedDifferences(), 1);
}

TEST_F(TimesUpWindowTest, AnAdClosedWithoutItsRewardLeavesTheWindowOpen) {
  StartAt(2);
  ASSERT_TRUE(WaitForAds());
  LoseAllLives();
  PressReward();
  harness->Step(2);
  CloseAd();
  harness->Step(2);

  EXPECT_TRUE(IsCurrent(TimesUp()));
  EXPECT_EQ(LivesLeft(), 0);
}

TEST_F(TimesUpWindowTest, WithNoAdReadyThePopupShowsAndTheWindowStays) {
  // Switched off before the game starts, so no rewarded ad has been loaded by the time the button
  // is pressed.
  AdMediationSdk::Scripted().rewarded.fills = false;
  StartAt(2);
  LoseAllLives();
  PressReward();

  EXPECT_TRUE(AdNotReadyPopup()->activeInHierarchy());
  EXPECT_TRUE(IsCurrent(TimesUp()));
  EXPECT_EQ(ShownAd(), nullptr);
  EXPECT_TRUE(Events("video_ads_available").empty()) << "a rewarded ad not ready sends nothing";
  // Drawn above the window that asked, whose buttons it covers.
  const Transform* host = FindObjectOfType<AdsNotReadyWidget>()->transform();
  EXPECT_EQ(host->GetSiblingIndex(), host->parent()->childCount() - 1);

  harness->Step(2);
  const std::vector<Button*> ok = Buttons(*FindObjectOfType<AdsNotReadyWidget>());
  ASSERT_EQ(ok.size(), 1u);
  Press(ok[0]);
  EXPECT_FALSE(AdNotReadyPopup()->activeInHierarchy());
  EXPECT_TRUE(IsCurrent(TimesUp()));
  EXPECT_EQ(LivesLeft(), 0);
}

TEST_F(TimesUpWindowTest, TheNextWindowShownHidesThePopup) {
  AdMediationSdk::Scripted().rewarded.fills = false;
  StartAt(2);
  LoseAllLives();
  PressReward();
  ASSERT_TRUE(AdNotReadyPopup()->activeInHierarchy());
  WindowManager::ShowWindow<QuitWindow>(false);
  EXPECT_FALSE(AdNotReadyPopup()->activeInHierarchy());
}

TEST_F(TimesUpWindowTest, TheRestartButtonWaitsForItsDelayAndFadeThenReloadsTheLevel) {
  // Enough completed levels for the interstitial after a restart.
  StartGame([](UserRecord& user) {
    user.currentLevel = SafeInt(2);
    user.levelCompleteCount = SafeInt(3);
  });
  ASSERT_TRUE(WaitForAds());
  LoseAllLives();
  // Kept to tell the reloaded level from the lost one. After the restart it is compared as an
  // address and not dereferenced, since its object may be gone.
  DifferencesLevel* lost = Controller().Level();

  EXPECT_EQ(TimesUp().restartTxt->color.a, 0);
  EXPECT_FALSE(TimesUp().restartBtn->interactable);
  // Pressed too early on purpose: the button is not yet interactable, so the window must stay.
  PressRestart();
  EXPECT_TRUE(IsCurrent(TimesUp()));

  // When the delay is over the fade is still to come, so the button refuses presses a while
  // longer. The fade time and two spare frames then bring the text to full opacity.
  harness->StepSeconds(TimesUp().showRestartBtnDelay);
  EXPECT_FALSE(TimesUp().restartBtn->interactable);
  harness->StepSeconds(TimesUp().opacityDelaySpeed + 2 * kFrame);
  EXPECT_TRUE(TimesUp().restartBtn->interactable);
  EXPECT_EQ(TimesUp().restartTxt->color.a, 1);

  PressRestart();
  // The controller may hold no level between the old one and the new one, so null is ruled out
  // before the comparison.
  harness->StepUntil([&] { return Controller().Level() && Controller().Level() != lost; }, 30);
  ASSERT_NE(Controller().Level(), lost);
  EXPECT_TRUE(IsCurrent(Window()));
  EXPECT_EQ(LivesLeft(), 3);
  EXPECT_EQ(Events("level_finish").back().parameters["result"], "lose");
  EXPECT_EQ(Placements("video_ads_started"), std::vector<std::string>{"restart_level"});
  ASSERT_NE(ShownAd(), nullptr);
  EXPECT_FALSE(ShownAd()->rewarded());
}

TEST_F(TimesUpWindowTest, TapsUnderTheOpenWindowDoNotReachTheLevel) {
  StartAt(2);
  LoseAllLives();
  // Read once the lives are gone, so a miss that got through to the level would show as a higher
  // count.
  const int spent = Controller().SpentLifes();
  Tap(Up(0));
  harness->Tap(MissPoint());
  harness->Step(2);

  EXPECT_EQ(Level().FoundedDifferences(), 0);
  EXPECT_EQ(Controller().SpentLifes(), spent);
}
}  // namespace
