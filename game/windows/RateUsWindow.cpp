/*
 * Takes a star rating, reports it and sends high ratings to the store page. OnStarClick keeps the
 * choice in _currentRate, which OnRateUsClick reports, marks on the user record and hands to
 * OpenStorePage before closing. Each enabling clears the choice and the user's flag for showing
 * the dialog.
 */
#include "game/windows/RateUsWindow.h"

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "game/foundation/AudioSettings.h"
#include "game/persistence/UserDBManager.h"
#include "game/services/AnalyticsService.h"
#include "game/windows/WindowManager.h"

namespace {
constexpr int kLeastRateForStore = 4;

void Report(const std::string& showReason, int rateResult) {
  if (auto* analytics = Analytics::AnalyticsService::instance()) {
    analytics->RateUs(showReason, rateResult);
  }
}
}  // namespace

void RateUsWindow::OnEnable() {
  if (UserDBManager::user) {
    UserRecord& user = UserDBManager::user->Current();
    user.isShowRateDialog = false;
    user.Save();
  }
  _currentRate = -1;
  // Reuses the click handler to clear the view: -1 lights no star and disables the rate button.
  OnStarClick(-1);
}

void RateUsWindow::OnWindowShow() {
  if (!UserDBManager::user) return;
  UserRecord& user = UserDBManager::user->Current();
  user.showRateUsDateTime = DateTime::Now();
  user.Save();
}

void RateUsWindow::OnStarClick(int starIndex) {
  AudioSettings::Play(SoundTypes::Tap);
  if (Button* rate = buttonRate ? buttonRate->GetComponent<Button>() : nullptr) {
    rate->interactable = starIndex > 0;
  }
  _currentRate = starIndex;
  for (size_t i = 0; i < stars.size(); ++i) {
    // The index counts stars from 1, so 3 lights elements 0, 1 and 2. The cast keeps the
    // comparison signed; unsigned, -1 would become huge and light them all.
    if (stars[i]) stars[i]->SetActive(static_cast<int>(i) < starIndex);
  }
}

std::string RateUsWindow::ShowReason() {
  const int completed =
      UserDBManager::userLevelData ? UserDBManager::userLevelData->GetCompletedLevelsCount() : 0;
  // Twelve completed levels give "after_12_levels"; without level data the count is 0.
  return Format("after_{0}_levels", completed);
}

void RateUsWindow::OnRateUsClick() {
  // The rate button is not interactable before a star is chosen; a press that comes anyway is
  // not a rating.
  if (_currentRate <= 0) return;
  AudioSettings::Play(SoundTypes::Button);
  Report(ShowReason(), _currentRate);
  if (UserDBManager::user) {
    UserRecord& user = UserDBManager::user->Current();
    // Set for any rating, including those too low for the store.
    user.isRateGame = true;
    user.Save();
  }
  // On the window manager, which outlives this window's close below.
  if (auto* manager = FindObjectOfType<WindowManager>()) {
    manager->StartCoroutine(OpenStorePage(_currentRate));
  }
  WindowManager::CloseCurrentWindow();
}

void RateUsWindow::OnExitClick() {
  // Zero marks a dismissal; OnRateUsClick never reports it, as it returns without a chosen star.
  Report(ShowReason(), 0);
  WindowManager::CloseCurrentWindow();
}

Routine RateUsWindow::OpenStorePage(int rate) {
  // The one-frame wait lets the window close before the store opens. A rating of 3 then ends here,
  // while 4 opens the page.
  co_await WaitFrame{};
  if (rate >= kLeastRateForStore)
    Application::OpenURL(Format(StoreLinkFormat, Application::identifier()));
}
