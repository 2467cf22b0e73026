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
  GameWindow* gameWindow = WindowManager::GetGameWindow();
  if (!controller || controller->State() == GameStates::AfterGame || !gameWindow ||
      WindowManager::CurrentWindow() != gameWindow) {
    return;
  }
  // The coming-soon modal stands in for a level: the back key leaves it the same way.
  if (!controller->Level() && !gameWindow->IsSoonModalShown()) return;
  AudioSettings::Play(SoundTypes::Button);
  controller->Pause();
  WindowManager::ShowWindow<QuitWindow>(false);
}
