/*
 * Moves one window between a playable level and the coming-soon modal, and decides when the rating
 * offer opens. A loaded level enters through Init, which hands it to the interface, the miss
 * detector and the hint animation, then takes down a modal left from an earlier load. Both modes
 * go through ShowLevelControls, so neither leaves controls of the other behind.
 */
#include "game/gameplay/GameWindow.h"

#include "engine/core/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/BotMenu.h"
#include "game/gameplay/ErrorDetector.h"
#include "game/gameplay/HintButton.h"
#include "game/gameplay/HintButtonAnimation.h"
#include "game/gameplay/LevelUI.h"
#include "game/gameplay/LevelsWillSoon.h"
#include "game/gameplay/TopMenu.h"
#include "game/persistence/UserDBManager.h"
#include "game/startup/GameLoader.h"
#include "game/windows/RateUsWindow.h"
#include "game/windows/WindowManager.h"

namespace {
// Days of the year only: across a new year the difference wraps by 365 whatever the year's length.
int DaysBetween(const DateTime& today, const DateTime& earlier) {
  // From 31 December of a 365-day year to 2 January this gives 2 - 365 = -363, and the wrap turns
  // it into 2.
  const int days = today.DayOfYear() - earlier.DayOfYear();
  return days < 0 ? days + 365 : days;
}
}  // namespace

void GameWindow::Init(DifferencesLevel* level) {
  if (topMenu) topMenu->Init();
  levelUI->Init(level);
  errorDetector->Init(level, levelUI->errorsPool.get());
  if (botMenu && botMenu->hintAnimation) botMenu->hintAnimation->Init(level);
  if (levelsWillSoon->gameObject()->activeSelf()) HideSoonModal();
}

void GameWindow::ShowSoonModal() {
  levelsWillSoon->Activate();
  ShowLevelControls(false);
}

void GameWindow::HideSoonModal() {
  levelsWillSoon->Deactivate();
  ShowLevelControls(true);
}

bool GameWindow::IsSoonModalShown() const {
  // Needs activeInHierarchy: in a closed window the modal can still be switched on itself, which
  // is what OnWindowShow tests with activeSelf.
  return levelsWillSoon && levelsWillSoon->gameObject()->activeInHierarchy();
}

void GameWindow::ShowLevelControls(bool value) {
  levelUI->gameObject()->SetActive(value);
  if (topMenu && topMenu->pauseButton) topMenu->pauseButton->gameObject()->SetActive(value);
  if (botMenu && botMenu->hintButton) botMenu->hintButton->gameObject()->SetActive(value);
}

void GameWindow::OnWindowShow() {
  if (GameLoader* loader = GameLoader::instance(); loader && loader->MusicController) {
    loader->MusicController->SwitchToLvlMusic();
  }
  const UserRecord& user = UserDBManager::user->Current();
  // With the menu tutorial done but not the level one, the tutorial shows the menu itself.
  if ((!user.isMenuTutorialComplete || user.isTutorialComplete) && topMenu) {
    topMenu->ControlTopMenuVision(true);
  }
  // Opened on the coming-soon modal (the load that found no level came first), the window keeps
  // the pause and hint buttons hidden.
  if (levelsWillSoon->gameObject()->activeSelf()) ShowLevelControls(false);
}

bool GameWindow::TryShowRateUs() {
  const int completed = UserDBManager::userLevelData->GetCompletedLevelsCount();
  if (completed <= 0) return false;
  const auto settings = GameSettings::Instance();
  const int every = settings ? settings->windowsParametres.rateUsAfterLvl : 3;
  // With every at 3 the offer is due after 3, 6 and 9 completed levels. A setting of 0 turns the
  // offer off and must be tested before the remainder is taken.
  const bool due = every != 0 && completed % every == 0;
  const UserRecord& user = UserDBManager::user->Current();
  if (!due || user.isRateGame) return false;
  const DateTime today = DateTime::Now();
  const int sinceOffer = DaysBetween(today, user.showRateUsDateTime);
  const int sinceFirstRun = DaysBetween(today, user.tableCreateTime);
  // First run and last offer on day 100 allow another offer on day 101 (1 and 1), but not on day
  // 102, when sinceFirstRun is 2. A showRateUsDateTime still at MinValue passes whatever the two
  // counts are.
  if ((sinceOffer >= 1 && sinceFirstRun < 2) || user.showRateUsDateTime == DateTime::MinValue()) {
    WindowManager::ShowWindow<RateUsWindow>(false);
    return true;
  }
  return false;
}

bool GameWindow::IsRateUsWindowActive() const {
  auto* window = WindowManager::GetWindowInstance<RateUsWindow>();
  return window && window->gameObject()->activeSelf();
}
