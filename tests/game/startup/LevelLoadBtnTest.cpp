/*
 * Drives the continue and play buttons across the border between the built-in levels and the
 * downloaded packs. A test seeds the user record, starts the game and wins a level or opens a
 * window; while frames are stepped, the button probes the server's root, fetches the next pack
 * from /bundles/ if it is missing and becomes pressable. Faults set on the content server hold or
 * refuse the pack, and its hit counts show which requests were made. The download service's events
 * link it to the buttons and the progress widget, so some tests invoke or count listeners on them
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/startup/AddressablesManager.h"
#include "game/startup/InternetConnectionChecker.h"
#include "game/startup/LevelLoadBtn.h"
#include "game/startup/LoadingIcon.h"
#include "game/startup/ServerLoadWidget.h"
#include "game/windows/MenuWindow.h"

namespace {
using Fault = ContentServer::Fault;

// The play and continue buttons in the real game scene, against the content server on loopback.
class LevelLoadBtnTest : public GameplayScenario {
 protected:
  // Plays the built-in level at `position` with one level fewer completed, wins it by taps and
  // steps until the level-complete window offers its buttons.
  void WinLevelAt(int position) {
    // The win itself brings the completed count up to the position: WinLevelAt(20) starts with 19
    // completed and ends with 20.
    StartGame([position](UserRecord& user) {
      user.currentLevel = SafeInt(position);
      user.levelCompleteCount = SafeInt(position - 1);
    });
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_NE(Controller().Level(), nullptr);
    FindAllPairs();
    ASSERT_TRUE(harness->StepUntil([] { return CompleteWindow().AreButtonsShown(); }, 1000));
    // A player this far on gets the interstitial after a win: it is watched and closed first.
    if (ShownAd()) WatchAdToTheEnd();
  }

  static LevelLoadBtn& Continue() { return *CompleteWindow().levelLoadBtn; }
  void PressContinue() { harness->Tap(Continue().gameObject()); }
  static std::string Label(const LevelLoadBtn& button) { return button.btnText->text(); }
  static bool Usable(const LevelLoadBtn& button) { return button.button->IsInteractable(); }
  static float Alpha(const LevelLoadBtn& button) { return button.button->targetGraphic->color.a; }
  static bool Spinning(const LevelLoadBtn& button) {
    return button.loadingIcon->loadingIconObj->activeSelf();
  }
  // The progress widget beside the level-complete window's continue button.
  static ServerLoadWidget& Widget() {
    return *CompleteWindow().GetComponentInChildren<ServerLoadWidget>(true);
  }

  // Expects all the signs of the offline look together. A running download also disables the
  // button, but it has another label and a turning icon, so these two tell the states apart.
  static void ExpectOffline(const LevelLoadBtn& button) {
    EXPECT_EQ(Label(button), "Connect to the internet");
    EXPECT_FALSE(Usable(button));
    EXPECT_FLOAT_EQ(Alpha(button), 0.6f);
    EXPECT_FALSE(button.btnAnimator->enabled());
    EXPECT_FALSE(Spinning(button));
  }
};
}  // namespace

TEST_F(LevelLoadBtnTest, BeforeThePackThresholdTheButtonProbesNothing) {
  WinLevelAt(19);
  EXPECT_EQ(User().levelCompleteCount.GetValue(), 19);
  ASSERT_TRUE(harness->StepUntil([] { return Usable(Continue()); }, 600));
  EXPECT_EQ(Label(Continue()), "Continue");
  // After 19 wins the next level is the 20th, which is still built in, so neither the probe nor
  // the pack may be requested.
  EXPECT_EQ(content->server().Hits("/"), 0);
  EXPECT_EQ(content->server().Hits("/bundles/*"), 0);
}

TEST_F(LevelLoadBtnTest, AfterTheBuiltInLevelsContinueDownloadsTheNextPackWithProgressThenPlaysIt) {
  // Set before the win, because the download starts without a press as soon as a probe succeeds.
  content->server().SetFault(Fault::HoldMidBody, "/bundles/*");
  WinLevelAt(20);
  // Offline from the frame the buttons show: the pack is not in.
  EXPECT_FALSE(Usable(Continue()));
  EXPECT_TRUE(Continue().IsBtnInOfflineStatus());

  // Online: the download runs, half of it held by the server.
  ASSERT_TRUE(harness->StepUntil([] { return Widget().downloadSlider->value() > 0; }, 600));
  // The server keeps the rest of the body back, so the download cannot end during these frames and
  // its look can be checked at leisure.
  harness->Step(30);
  EXPECT_EQ(Label(Continue()), "Downloading...");
  EXPECT_TRUE(Spinning(Continue()));
  EXPECT_FALSE(Usable(Continue()));
  EXPECT_TRUE(Widget().contentObj->activeSelf());
  const float shown = Widget().downloadSlider->value();
  EXPECT_LE(shown, 0.5f);
  // Compared with the slider's own value, since the exact fraction reached is not fixed: 0.25
  // would read 25.00%.
  EXPECT_EQ(Widget().percentsText->text(), Format("{0:F2}", shown * 100) + "%");

  // The rest of the pack comes in without any press, and the button turns usable by itself.
  content->server().SetFault(Fault::None);
  ASSERT_TRUE(harness->StepUntil([] { return Usable(Continue()); }, 600));
  EXPECT_EQ(Label(Continue()), "Continue");
  EXPECT_FLOAT_EQ(Alpha(Continue()), 1.f);
  EXPECT_TRUE(Continue().btnAnimator->enabled());
  EXPECT_FALSE(Spinning(Continue()));
  EXPECT_FALSE(Widget().contentObj->activeSelf());
  EXPECT_TRUE(User().nextLvlsPackIsLoaded);

  PressContinue();
  ASSERT_TRUE(
      harness->StepUntil([] { return Controller().Level() && Controller().IsInGame(); }, 60));
  // Level 21 is the first one that is not built in, so its name proves that the level came from
  // the pack.
  EXPECT_EQ(Level().gameObject()->name, "Level 0021");
  // Closing the window put the button back to its usable look for the next win.
  EXPECT_EQ(Label(Continue()), "Continue");
}

TEST_F(LevelLoadBtnTest, TheProgressWidgetShowsTheFractionWithTwoDecimalsWhileADownloadRuns) {
  StartAt(2);
  // The window and the container are switched on by hand, without a win, so that the widget is
  // active when the events are invoked.
  CompleteWindow().gameObject()->SetActive(true);
  CompleteWindow().components.continueBtnContainer->SetActive(true);
  AddressablesManager& service = *AddressablesManager::Instance();
  EXPECT_FALSE(Widget().contentObj->activeSelf());
  service.LoadStartEvent.Invoke(true);
  EXPECT_TRUE(Widget().contentObj->activeSelf());
  struct Case {
    float progress;
    const char* shown;
  };
  // 0.455 times 100 is 45.5 and must keep its trailing zero, while 1 gives three digits before the
  // point.
  for (const Case c : {Case{0.5f, "50.00%"}, Case{0.455f, "45.50%"}, Case{1.f, "100.00%"}}) {
    service.LoadProgressEvent.Invoke(c.progress);
    EXPECT_FLOAT_EQ(Widget().downloadSlider->value(), c.progress);
    EXPECT_EQ(Widget().percentsText->text(), c.shown);
  }
  service.LoadEndEvent.Invoke(true);
  EXPECT_FALSE(Widget().contentObj->activeSelf());
}

TEST_F(LevelLoadBtnTest, OfflineTheButtonStaysDisabledAndRecoversWhenTheServerComesBack) {
  // Stopped before the win, so the very first probe already fails.
  content->server().Stop();
  WinLevelAt(20);
  ExpectOffline(Continue());
  // Lets time pass with the server away: the button must keep its offline look and not only start
  // with it.
  harness->Step(120);
  ExpectOffline(Continue());
  EXPECT_EQ(InternetConnectionChecker::Instance()->ConnectionStatus(),
            InternetStatus::NotConnected);
  // Had the press worked, the window would have closed and its buttons would no longer be shown
  // five frames later.
  PressContinue();
  harness->Step(5);
  EXPECT_TRUE(CompleteWindow().AreButtonsShown()) << "a press of the disabled button does nothing";

  // Nothing is pressed or reopened here, so only a later probe of the button's own can find the
  // server again.
  ASSERT_TRUE(content->server().Start());
  ASSERT_TRUE(harness->StepUntil([] { return Usable(Continue()); }, 600));
  EXPECT_EQ(Label(Continue()), "Continue");
  PressContinue();
  ASSERT_TRUE(
      harness->StepUntil([] { return Controller().Level() && Controller().IsInGame(); }, 60));
  EXPECT_EQ(Level().gameObject()->name, "Level 0021");
}

TEST_F(LevelLoadBtnTest, AFailedDownloadTurnsTheButtonOfflineAndTheNextProbeTriesAgain) {
  // Only the bundles are refused. The root still answers, so the probes succeed and it is the
  // download that fails.
  content->server().SetFault(Fault::NotFound, "/bundles/*");
  WinLevelAt(20);
  // Heard after the button's own handler: each failure leaves it offline, probing again.
  int failures = 0;
  // Declared after the counter it captures by reference, so it is destroyed before the counter.
  ScopedConnection failed = AddressablesManager::Instance()->LoadFailedEvent.Subscribe([&](bool) {
    ++failures;
    ExpectOffline(Continue());
  });
  // The second failure is the one that matters: with no press in between, it can only come from
  // another attempt by the button itself.
  ASSERT_TRUE(harness->StepUntil([&] { return failures >= 2; }, 600));
  EXPECT_GE(content->server().Hits("/bundles/pack_0.bundle"), 2);
  EXPECT_TRUE(harness->Logged("Failed To Load The LVLs Pack"));
  content->server().SetFault(Fault::None);
  ASSERT_TRUE(harness->StepUntil([] { return Usable(Continue()); }, 600));
  EXPECT_TRUE(User().nextLvlsPackIsLoaded);
}

TEST_F(LevelLoadBtnTest, AButtonThatMayNotLoadStaysOfflineWithoutDownloading) {
  // The same record as WinLevelAt(20) uses, but written out, because the button has to be changed
  // after the start and before the win.
  StartGame([](UserRecord& user) {
    user.currentLevel = SafeInt(20);
    user.levelCompleteCount = SafeInt(19);
  });
  Continue().canLoadLvls = false;
  FindAllPairs();
  ASSERT_TRUE(harness->StepUntil([] { return CompleteWindow().AreButtonsShown(); }, 1000));
  // Time enough for a wrongly started download to reach the server before the hits are counted.
  harness->Step(60);
  ExpectOffline(Continue());
  EXPECT_EQ(content->server().Hits("/bundles/*"), 0);
}

TEST_F(LevelLoadBtnTest, PastTheEndOfTheLevelOrderThePlayButtonIsNotLeftWaiting) {
  // Puts levels 21 to 60 in the cache before the start. With 60 completed, the player stands at
  // position 61, one past the last of them.
  keysInCache = ServedContent::LevelKeys(21, 60);
  StartGame([](UserRecord& user) {
    user.currentLevel = SafeInt(61);
    user.levelCompleteCount = SafeInt(60);
    user.isMenuTutorialStarted = true;
    user.isMenuTutorialComplete = true;
  });
  // No pack follows the last position, so none is waited for.
  MenuWindow* menu = WindowManager::GetMenuWindow();
  ASSERT_EQ(WindowManager::CurrentWindow(), menu);
  EXPECT_FALSE(menu->menuComponents.levelLoadBtn->IsBtnInOfflineStatus());
  // The button has to be usable after these few frames with no probe made, so it cannot be waiting
  // for an answer.
  harness->Step(30);
  EXPECT_TRUE(Usable(*menu->menuComponents.levelLoadBtn));
  EXPECT_EQ(content->server().Hits("/"), 0);
}

TEST_F(LevelLoadBtnTest, WithTheMenuOpenAFinishedDownloadRestoresTheMenusLevelText) {
  // Level 21 is next and not in the cache, so the menu's play button has to fetch its pack before
  // it can be used.
  StartGame([](UserRecord& user) {
    user.currentLevel = SafeInt(21);
    user.levelCompleteCount = SafeInt(20);
    user.isMenuTutorialStarted = true;
    user.isMenuTutorialComplete = true;
  });
  MenuWindow* menu = WindowManager::GetMenuWindow();
  ASSERT_EQ(WindowManager::CurrentWindow(), menu);
  LevelLoadBtn& play = *menu->menuComponents.levelLoadBtn;
  ASSERT_TRUE(harness->StepUntil([&] { return Usable(play); }, 600));
  // The menu's button gets its level text back, not the "Continue" that the level-complete
  // window's button shows after the same download.
  EXPECT_EQ(Label(play), "Level 21");
  harness->Tap(play.gameObject());
  ASSERT_TRUE(
      harness->StepUntil([] { return Controller().Level() && Controller().IsInGame(); }, 60));
  EXPECT_EQ(Level().gameObject()->name, "Level 0021");
}

TEST_F(LevelLoadBtnTest, OnlyASwitchOfItsOwnObjectLeavesTheButtonsListenersBehind) {
  StartAt(2);
  AddressablesManager& service = *AddressablesManager::Instance();
  LevelLoadBtn& button = Continue();
  CompleteWindow().gameObject()->SetActive(true);
  GameObject* holder = CompleteWindow().components.continueBtnContainer.get();
  // Only the load buttons follow this one of the service's events.
  const Event<bool>& followed = service.NothingtToLoad;
  // The baseline is taken with the container still off. The difference from it counts this
  // button's sets of listeners: 1 once shown, 2 after its own object is switched off and on, and 0
  // after it is destroyed.
  const size_t before = followed.SubscriberCount();
  holder->SetActive(true);
  EXPECT_EQ(followed.SubscriberCount(), before + 1);
  // Through a parent: the listeners go with it and come back once.
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_EQ(followed.SubscriberCount(), before + 1);
  // Its own object: they stay, and the next enable adds a second set.
  button.gameObject()->SetActive(false);
  EXPECT_EQ(followed.SubscriberCount(), before + 1);
  button.gameObject()->SetActive(true);
  EXPECT_EQ(followed.SubscriberCount(), before + 2);
  // Gone, it leaves none behind.
  DestroyImmediate(button.gameObject());
  EXPECT_EQ(followed.SubscriberCount(), before);
}
