// The menu's meta layer as a player meets it in the desktop window (under Xvfb when there is no
// display), driven by mouse clicks: a fresh data folder whose player has won two levels, finished
// the menu tutorial and built most of the first area, with stars to spend. The menu, a card
// bought and built, the chest of the finished area and the area list are kept as screenshots in
// test-artifacts/app_window.
#include <gtest/gtest.h>

#include <string>
#include <nlohmann/json.hpp>

#include "app/GameStart.h"
#include "app/window/GameInWindow.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/AreaCompletePopup.h"
#include "game/meta/AreaListHandler.h"
#include "game/meta/MetaController.h"
#include "game/persistence/UserDBManager.h"
#include "game/scenes/BuildScenes.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/WindowManager.h"

namespace {
constexpr int kSecond = 60;
// The layers the player has built before: all but the last two of the first area.
constexpr int kBuilt = 10;

class MetaWindowTest : public GameInWindow {
 protected:
  static void StoreProfile() {
    UserRecord& user = UserDBManager::user->Current();
    user.isMenuTutorialStarted = true;
    user.isMenuTutorialComplete = true;
    user.levelCompleteCount = SafeInt(2);
    user.currentLevel = SafeInt(3);
    user.starsCount = SafeInt(30);
    user.Save();
    for (int layer = 0; layer < kBuilt; ++layer) {
      UserDBManager::userMetaData->SaveMetaData(layer, true);
    }
  }

  static bool MenuOpen() {
    if (SceneManager::GetActiveScene().name() != BuildScenes::GameSceneName) return false;
    const MenuWindow* menu = WindowManager::GetMenuWindow();
    return menu && menu->isOpened;
  }
  static MenuComponents& C() { return WindowManager::GetMenuWindow()->menuComponents; }
  static MetaController& Meta() { return *WindowManager::GetMenuWindow()->metaController; }

  // Opens the upgrades popup and buys the card of the layer.
  void Buy(int layer) {
    Click(C().openMetaButton.get());
    engine.Step(kSecond);
    GoalUIItem* card = nullptr;
    for (GoalUIItem* open : Meta()._queue->GetActiveQuests()) {
      if (open->LayerId == layer) card = open;
    }
    ASSERT_NE(card, nullptr) << "no card for layer " << layer;
    Click(card->upgradeButtonInPopup.get());
  }
};
}  // namespace

TEST_F(MetaWindowTest, ACardIsBoughtTheChestOpensAndTheAreaListScrollsByMouseClicks) {
  ASSERT_TRUE(display.ready()) << display.error();
  StartGame();
  ASSERT_TRUE(StepUntil([] { return UserDBManager::WasInited(); }, 30 * kSecond));
  StoreProfile();
  ASSERT_TRUE(StepPastConsentUntil(&MenuOpen, kStartFrames)) << "the menu did not open";
  engine.Step(kSecond);
  Shoot("menu.png");

  Click(C().openMetaButton.get());
  engine.Step(kSecond);
  Shoot("menu-upgrades.png");
  Click(C().closeMetaPopupButton->GetComponent<Button>());
  engine.Step(kSecond / 2);

  Buy(kBuilt);
  engine.Step(kSecond / 2);
  Shoot("menu-card-flight.png");
  AreaLayer& built = *Meta().currentAreaContainer()->Layers[kBuilt];
  ASSERT_TRUE(StepUntil([&] { return built.gameObject()->activeSelf(); }, 5 * kSecond));
  // The build's sparkles come once it is done.
  engine.Step(kSecond);
  Shoot("menu-card-bought.png");
  engine.Step(2 * kSecond);
  EXPECT_TRUE(Meta().finishedLayers[kBuilt]);

  // The last layer: the card completes when the popup opens again, and the chest follows.
  Buy(kBuilt + 1);
  AreaCompletePopup& chest = *C().areaCompletePopup;
  ASSERT_TRUE(StepUntil([&] { return chest._buttonText->text() == "Tap to open the chest"; },
                        12 * kSecond));
  engine.Step(kSecond / 2);
  Shoot("menu-chest.png");
  Click(chest._nextStepButton.get());
  ASSERT_TRUE(StepUntil([&] { return chest._buttonText->text() == "Tap to collect your reward"; },
                        5 * kSecond));
  engine.Step(kSecond / 2);
  Shoot("menu-chest-open.png");
  Click(chest._nextStepButton.get());
  engine.Step(kSecond * 3 / 4);
  Shoot("menu-chest-hints.png");
  // The chest makes way for the area, built again layer by layer, which a click skips.
  ASSERT_TRUE(StepUntil([&] { return chest._buttonText->text() == "Tap to skip"; }, 8 * kSecond));
  engine.Step(kSecond / 2);
  Shoot("menu-area-replay.png");
  Click(chest._nextStepButton.get());
  ASSERT_TRUE(StepUntil([&] { return !chest.gameObject()->activeSelf(); }, 3 * kSecond));
  engine.Step(kSecond);
  Shoot("menu-area-done.png");

  Click(C().areaListButton.get());
  engine.Step(kSecond / 2);
  Shoot("menu-area-list-opening.png");
  engine.Step(2 * kSecond);
  Shoot("menu-area-list.png");
  AreaListHandler& list = *Meta().GetComponentInChildren<AreaListHandler>(true);
  EXPECT_EQ(list.items()[0]->state(), AreaItemState::Complete);
  EXPECT_EQ(list.items()[1]->state(), AreaItemState::Blocked);
  Click(list.items()[0]->_showButton.get());
  engine.Step(3 * kSecond);
  Shoot("menu-area-preview.png");
}
