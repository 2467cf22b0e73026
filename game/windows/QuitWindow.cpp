/*
 * Answers the leave-level dialog. Continue plays the shrink and ends in CloseQuitWindow, which
 * unpauses only if the game window is current again; quit closes at once and has the controller
 * leave the level. Both paths share _closing, so the first press wins.
 */
#include "game/windows/QuitWindow.h"

#include "engine/core/GameObject.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/ImageColorLerp.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameWindow.h"
#include "game/windows/WindowManager.h"

namespace {
void PlayButtonSound() { AudioSettings::Play(SoundTypes::Button); }

void RaiseActivity(bool active) {
  if (QuitWindow::onQuitWindowActivity.HasSubscribers()) {
    QuitWindow::onQuitWindowActivity.Invoke(active);
  }
}
}  // namespace

void QuitWindow::OnContinueButtonClicked() {
  if (_closing) return;
  _closing = true;
  PlayButtonSound();
  if (shraudLerp) shraudLerp->LerpImageDown();
  // With nothing to animate the window closes straight away, so continue still works.
  if (!scalingDownAnimation || !content) {
    CloseQuitWindow();
    return;
  }
  scalingDownAnimation->StartAnimation(content->transform(), [window = Ref<QuitWindow>(this)] {
    if (window) window->CloseQuitWindow();
  });
}

void QuitWindow::CloseQuitWindow() {
  // Must come first, because the check below looks at the window that the close leaves current.
  WindowManager::CloseCurrentWindow();
  // Opened from the settings window, the level stays paused until the settings close too.
  if (WindowManager::CurrentWindow() != WindowManager::GetGameWindow()) return;
  if (auto* controller = GameController::Instance()) controller->Unpause();
}

void QuitWindow::OnQuitButtonClicked() {
  if (_closing) return;
  _closing = true;
  PlayButtonSound();
  WindowManager::CloseCurrentWindow();
  if (auto* controller = GameController::Instance()) controller->QuitFromLevel();
}

void QuitWindow::OnEnable() {
  // The flag outlives a close, so without this reset both buttons would ignore presses at the next
  // opening.
  _closing = false;
  RaiseActivity(true);
}
void QuitWindow::OnDisable() { RaiseActivity(false); }
