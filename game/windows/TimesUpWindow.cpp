/*
 * Offers a rewarded video or a restart once play has stopped. Showing the window starts a routine
 * that holds back the restart button and fades in its label, while the video button works from the
 * start. Both ways out act on the game controller before closing the current window, and the
 * window stays open when no video is ready.
 */
#include "game/windows/TimesUpWindow.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/gameplay/GameController.h"
#include "game/localisation/TableTextFormat.h"
#include "game/services/AdsManager.h"
#include "game/windows/WindowManager.h"

namespace {
void PlayButtonSound() { AudioSettings::Play(SoundTypes::Button); }

void SetAlpha(Text* label, float alpha) {
  if (label) label->color.a = alpha;
}

void RaiseActivity(bool active) {
  if (TimesUpWindow::onTimesUpWindowActivity.HasSubscribers()) {
    TimesUpWindow::onTimesUpWindowActivity.Invoke(active);
  }
}
}  // namespace

void TimesUpWindow::OnWindowShow() {
  if (tmpGetSeconds) {
    tmpGetSeconds->SetText(
        Core::Services::LocalizedText("get_live", "TimesUpWindow", _secondsToAddForReward));
  }
  if (getBtnAnimation && getBtnParent) getBtnAnimation->StartAnimation(getBtnParent.get());
  StartCoroutine(ShowRestartButton());
}

Routine TimesUpWindow::ShowRestartButton() {
  SetAlpha(restartTxt.get(), 0);
  if (restartBtn) restartBtn->interactable = false;
  co_await WaitSeconds{showRestartBtnDelay};
  float elapsed = 0;
  // The alpha is the share of the fade already passed: with a length of 0.5, an elapsed 0.1 gives
  // 0.2. A length of zero skips the loop, so nothing is divided by it.
  while (elapsed < opacityDelaySpeed) {
    SetAlpha(restartTxt.get(), std::clamp(elapsed / opacityDelaySpeed, 0.f, 1.f));
    elapsed += Time::deltaTime;
    co_await WaitFrame{};
  }
  // The loop ends without having drawn full opacity, so the label is set to exactly 1 before the
  // button starts taking presses.
  SetAlpha(restartTxt.get(), 1);
  if (restartBtn) restartBtn->interactable = true;
}

void TimesUpWindow::OnButton60SecClicked() {
  PlayButtonSound();
  AdsManager* ads = AdsManager::Instance();
  if (ads && ads->IsRewardVideoReady()) {
    ads->ShowVideo(
        true, Format("add_time_{0}", _secondsToAddForReward),
        [window = Ref<TimesUpWindow>(this)] {
          if (window) window->AddTimeAfterReward();
        },
        false);
    return;
  }
  if (OnAdNotReadyWidgetShow.HasSubscribers()) OnAdNotReadyWidgetShow.Invoke();
}

void TimesUpWindow::AddTimeAfterReward() {
  if (auto* controller = GameController::Instance()) controller->AddTime(_secondsToAddForReward);
  WindowManager::CloseCurrentWindow();
}

void TimesUpWindow::OnButtonRestartClicked() {
  PlayButtonSound();
  if (auto* controller = GameController::Instance()) controller->Restart();
  WindowManager::CloseCurrentWindow();
  // The restart does not wait for this video: no callback is passed, and the window is already
  // closed.
  if (auto* ads = AdsManager::Instance()) ads->ShowVideo(false, "restart_level", nullptr, false);
}

// A second finger would start a pinch on the level under the window.
void TimesUpWindow::OnEnable() {
  RaiseActivity(true);
  Input::multiTouchEnabled = false;
}

void TimesUpWindow::OnDisable() {
  RaiseActivity(false);
  Input::multiTouchEnabled = true;
}
