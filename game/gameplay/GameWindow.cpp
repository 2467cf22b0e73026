#include "game/gameplay/GameWindow.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/ErrorDetector.h"
#include "game/gameplay/LevelUI.h"
#include "game/gameplay/LevelsWillSoon.h"
#include "game/windows/RateUsWindow.h"
#include "game/windows/WindowManager.h"

void GameWindow::Init(DifferencesLevel* level) {
  levelUI->Init(level);
  errorDetector->Init(level, levelUI->errorsPool.get());
  if (levelsWillSoon->gameObject()->activeSelf()) HideSoonModal();
}

void GameWindow::ShowSoonModal() {
  levelsWillSoon->Activate();
  levelUI->gameObject()->SetActive(false);
}

void GameWindow::HideSoonModal() {
  levelsWillSoon->Deactivate();
  levelUI->gameObject()->SetActive(true);
}

bool GameWindow::IsRateUsWindowActive() const {
  auto* window = WindowManager::GetWindowInstance<RateUsWindow>();
  return window && window->gameObject()->activeSelf();
}
