#include "game/windows/MenuWindow.h"

#include "game/foundation/AudioSettings.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameWindow.h"
#include "game/windows/SettingsWindow.h"
#include "game/windows/WindowManager.h"

void MenuWindow::OnPlayButtonClicked() {
  GameController* controller = GameController::Instance();
  if (WindowManager::CurrentWindow() != this || !controller) return;
  if (auto* audio = AudioSettings::Instance()) audio->PlaySound(SoundTypes::Button);
  WindowManager::ShowWindow<GameWindow>(true);
  controller->UpdateLevelIndex(0, false);
  controller->PrepareLevel();
  controller->LoadNextLevel(false);
}

void MenuWindow::OnSettingsButtonClicked() {
  if (auto* audio = AudioSettings::Instance()) audio->PlaySound(SoundTypes::Button);
  WindowManager::ShowWindow<SettingsWindow>(false);
}
