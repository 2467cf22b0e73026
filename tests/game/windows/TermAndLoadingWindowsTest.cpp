/*
 * Runs the terms window and the loading window inside a started game: both begin hidden, accepting
 * the terms records the consent and lets time run again, and the loading bar keeps its progress
 * between 0 and 1. StartAt comes first in the tests, because the accessors look the windows up in
 * WindowManager and dereference the result unchecked.
 */
#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/windows/LoadingBar.h"
#include "game/windows/LoadingWindow.h"
#include "game/windows/TermWindow.h"
#include "sdk/ads/AdMediation.h"

namespace {
class TermAndLoadingWindowsTest : public GameplayScenario {
 protected:
  static TermWindow& Terms() { return *WindowManager::GetWindowInstance<TermWindow>(); }
  static LoadingWindow& Loading() { return *WindowManager::GetWindowInstance<LoadingWindow>(); }
  // The tests rely on the order of this list: 0 accepts, 1 opens the privacy page and 2 the terms
  // page.
  static std::vector<Button*> TermButtons() {
    return Terms().gameObject()->GetComponentsInChildren<Button>();
  }
};

TEST_F(TermAndLoadingWindowsTest, BothAreRegisteredHiddenAndLeaveTheGameRunning) {
  StartAt(2);
  EXPECT_FALSE(Terms().gameObject()->activeSelf());
  EXPECT_FALSE(Loading().gameObject()->activeSelf());
  EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(TermAndLoadingWindowsTest, AcceptingTheTermsConsentsStartsTheAdsAndGoesToTheLevel) {
  StartAt(2);
  WindowManager::ShowWindow<TermWindow>(true);
  EXPECT_EQ(Time::timeScale, 0) << "the game stands still under the terms";
  // Frames still run while timeScale is 0, so the taps below are handled although game time stands
  // still.
  harness->Step(2);
  // The links: privacy, then terms.
  harness->Tap(TermButtons()[1]->gameObject());
  harness->Tap(TermButtons()[2]->gameObject());
  const auto settings = GameSettings::Instance();
  EXPECT_EQ(Application::OpenedURLs(),
            (std::vector<std::string>{settings->help.privacyUrl, settings->help.termsUrl}));

  harness->Tap(TermButtons()[0]->gameObject());
  // An engaged optional is expected, which tells a given consent from no answer at all.
  EXPECT_EQ(AdMediation::HasUserConsent(), std::optional<bool>(true));
  EXPECT_TRUE(User().completeGDPR);
  EXPECT_FALSE(Terms().gameObject()->activeSelf());
  EXPECT_EQ(WindowManager::CurrentWindow(), &Window());
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_TRUE(WaitForAds()) << "the advertisements were started once, and still load";
}

TEST_F(TermAndLoadingWindowsTest, TheLoadingBarClampsItsProgressAndStartsEmptyAtEveryShow) {
  StartAt(2);
  LoadingBar& bar = *Loading().loadingBar;
  // -0.5 is raised to 0, 0.4 passes unchanged and 3 is cut to 1.
  for (const auto& [given, kept] : {std::pair{-0.5f, 0.f}, {0.4f, 0.4f}, {3.f, 1.f}}) {
    bar.SetProgress(given);
    EXPECT_EQ(bar.progress, kept);
    EXPECT_EQ(bar.progressImage->fillAmount(), kept);
  }
  // The loop left the bar at 1, so the 0 read below comes from the show.
  WindowManager::ShowWindow<LoadingWindow>(false);
  EXPECT_EQ(bar.progress, 0);
  EXPECT_EQ(bar.progressImage->color, bar.progressImageColor);
  EXPECT_EQ(bar.background->color, bar.backgroundColor);
}
}  // namespace
