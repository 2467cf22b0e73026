/*
 * Checks the main menu's play buttons, level labels, star badge and music on a running game that
 * MenuScenario starts at the menu. The tests store a profile, press buttons, and read the result
 * from the menu's components and the level controller. Music and downloads need many frames, so
 * those checks poll with StepUntil, while a window change is checked at once or after a frame or
 * two.
 */
#include <gtest/gtest.h>

#include "game/foundation/MusicController.h"
#include "game/services/AdsManager.h"
#include "game/windows/MenuScenario.h"
#include "game/windows/QuitWindow.h"
#include "sdk/ads/AdMediationSdk.h"

using MenuWindowTest = MenuScenario;

namespace {
MusicController& Music() { return *GameLoader::instance()->MusicController; }

// The track that plays once a switch has faded it in.
bool Playing(const Ref<AudioSource>& track) {
  // A second source in the list or a volume below 1 counts as still switching, so a check in the
  // middle of a cross-fade fails; callers poll until it holds.
  return Music().musicSources.size() == 1 && Music().musicSources.front() == track &&
         track->isPlaying() && track->volume == 1;
}
}  // namespace

TEST_F(MenuWindowTest, PlayStartsTheSavedLevelAndTheMenuAndLevelMusicSwitchBothWays) {
  const auto banner = [] { return AdMediationSdk::IsBannerShowing(AdsManager::BannerAdUnitId); };
  StartAtTheMenu(Profile().Stars(3));
  // The default profile has two levels won and Store saves the next as current: 2 + 1 = 3.
  EXPECT_EQ(C().tmp_Level->text(), "Level 3");
  EXPECT_EQ(C().tmo_Level1->text(), "Level 3");
  ASSERT_TRUE(harness->StepUntil([] { return Playing(Music().menuMusic); }, 200));

  Press(C().inGameButton);
  EXPECT_TRUE(IsCurrent(Window()));
  ASSERT_NE(Controller().Level(), nullptr);
  EXPECT_EQ(Controller().LevelIndex(), 3);
  EXPECT_FALSE(Menu().isOpened);
  ASSERT_TRUE(harness->StepUntil([] { return Playing(Music().lvlMusic); }, 200));
  EXPECT_TRUE(banner()) << "the level shows the banner";

  harness->StepSeconds(1);
  harness->PressEscape();
  harness->StepSeconds(0.5);
  auto* quit = WindowManager::GetWindowInstance<QuitWindow>();
  // The second button in hierarchy order leads back to the menu; another button placed before it
  // would shift the index.
  Press(quit->GetComponentsInChildren<Button>()[1]);
  harness->Step(2);
  EXPECT_TRUE(IsCurrent(Menu()));
  EXPECT_FALSE(banner()) << "the menu hides it";
  ASSERT_TRUE(harness->StepUntil([] { return Playing(Music().menuMusic); }, 200));
}

TEST_F(MenuWindowTest, TheMenuShownAgainKeepsItsAreaAndRefreshesTheStarsAndTheBadge) {
  StartAtTheMenu(Profile().Stars(0));
  // Kept for its address: a menu that configured its area again would show up as a different
  // pointer.
  const AreaLayersContainer* area = Meta().currentAreaContainer();
  EXPECT_FALSE(Shown(C().notificationParent)) << "no star, nothing to buy";
  Press(C().inGameButton);
  harness->Step(2);
  User().starsCount = SafeInt(4);
  WindowManager::ShowWindow<MenuWindow>(true);
  harness->Step(2);
  EXPECT_EQ(Meta().currentAreaContainer(), area) << "configured once per run";
  EXPECT_EQ(C().starCounter->starsCountText->text(), "4");
  EXPECT_TRUE(Shown(C().notificationParent));
  EXPECT_EQ(C().notificationText->text(), "2");
}

TEST_F(MenuWindowTest, TheUpgradesPopupsPlayButtonStartsTheLevelToo) {
  StartAtTheMenu(Profile().Stars(3));
  OpenUpgrades();
  Press(C().metaInGameButton);
  EXPECT_TRUE(IsCurrent(Window()));
  EXPECT_FALSE(Shown(C().metaBackground)) << "the menu's popups close with it";
  Menu().SetOnInGameButtonState(false);
  EXPECT_TRUE(IsCurrent(Window()));
}

TEST_F(MenuWindowTest, WithoutTheNextPackBothPlayButtonsAskForTheInternetUntilItComes) {
  // Stopped before the start, so the pack for level 21 cannot arrive while the game loads.
  content->server().Stop();
  StartAtTheMenu(Profile().Completed(20));
  EXPECT_EQ(C().tmp_Level->text(), "Connect to the internet");
  EXPECT_EQ(C().tmo_Level1->text(), "Connect to the internet");
  EXPECT_FALSE(C().inGameButton->IsInteractable());
  Press(C().inGameButton);
  harness->Step(2);
  EXPECT_TRUE(IsCurrent(Menu())) << "the waiting button starts nothing";
  OpenUpgrades();
  EXPECT_FALSE(C().metaInGameButton->IsInteractable());
  EXPECT_EQ(C().tmo_Level1->text(), "Connect to the internet");

  // Both buttons follow the one download and come back with the level's number.
  ASSERT_TRUE(content->server().Start());
  // Nothing is pressed after the server returns: the waiting menu has to fetch the pack by itself.
  ASSERT_TRUE(harness->StepUntil([] { return C().metaInGameButton->IsInteractable(); }, 600));
  EXPECT_TRUE(C().inGameButton->IsInteractable());
  EXPECT_EQ(C().tmp_Level->text(), "Level 21");
  EXPECT_EQ(C().tmo_Level1->text(), "Level 21");
  EXPECT_EQ(content->server().Hits("/bundles/*"), 1);
  Press(C().metaInGameButton);
  EXPECT_TRUE(IsCurrent(Window()));
  ASSERT_NE(Controller().Level(), nullptr);
  EXPECT_EQ(Controller().Level()->gameObject()->name, "Level 0021");
}
