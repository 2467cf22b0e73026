#include "game/windows/CompleteLevelWindow.h"

#include "game/foundation/AudioSettings.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/GameController.h"
#include "game/windows/LevelCompletedImageLoader.h"
#include "game/windows/WindowManager.h"

namespace {
void PlayButtonSound() {
  if (auto* audio = AudioSettings::Instance()) audio->PlaySound(SoundTypes::Button);
}
}  // namespace

void CompleteLevelWindow::OnWindowShow() {
  _buttonsShown = false;
  levelCompletedImageLoader->LevelPictureScale();
}

void CompleteLevelWindow::OnWindowClose() {
  _buttonsShown = false;
  const auto settings = GameSettings::Instance();
  if (settings && settings->hardLevelsParametres.useHardLevelsSign) {
    _hardLvlObjOnLvlImage = false;
    _hardLvlObjOnBtn = false;
  }
}

void CompleteLevelWindow::OnContinueButtonClicked() {
  if (!_buttonsShown) return;
  PlayButtonSound();
  WindowManager::CloseCurrentWindow();
  if (auto* controller = GameController::Instance()) controller->ContinueFromCompleteLevelWindow();
}

void CompleteLevelWindow::OnQuitButtonClicked() {
  if (!_buttonsShown) return;
  PlayButtonSound();
  WindowManager::CloseCurrentWindow();
  if (auto* controller = GameController::Instance()) controller->QuitFromLevel();
}
