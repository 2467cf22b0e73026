#include "game/windows/BackKeyListener.h"

#include "engine/input/Input.h"
#include "game/foundation/AudioSettings.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameWindow.h"
#include "game/windows/QuitWindow.h"
#include "game/windows/WindowManager.h"

void BackKeyListener::Update() {
  if (!Input::GetKeyDown(Key::Escape)) return;
  auto* controller = GameController::Instance();
  BaseWindow* current = WindowManager::CurrentWindow();
  if (!controller || !controller->Level() || controller->State() == GameStates::AfterGame ||
      !current || current != WindowManager::GetGameWindow()) {
    return;
  }
  if (auto* audio = AudioSettings::Instance()) audio->PlaySound(SoundTypes::Button);
  controller->Pause();
  WindowManager::ShowWindow<QuitWindow>(false);
}
