/*
 * Shows or hides the modal. Showing it also picks a random position in the level order and has the
 * controller prepare it, ready for LoadRandomLevel.
 */
#include "game/gameplay/LevelsWillSoon.h"

#include "engine/core/GameObject.h"
#include "game/foundation/GameSettings.h"
#include "game/foundation/URandom.h"
#include "game/gameplay/GameController.h"

void LevelsWillSoon::Activate() {
  gameObject()->SetActive(true);
  PrepareRandomLevel();
}

void LevelsWillSoon::Deactivate() { gameObject()->SetActive(false); }

void LevelsWillSoon::PrepareRandomLevel() {
  const auto settings = GameSettings::Instance();
  auto* controller = GameController::Instance();
  // Without settings or a controller nothing is prepared, though Activate has already shown the
  // modal.
  if (!settings || !controller) return;
  // From the second position on: the tutorial level is never replayed.
  const int position =
      URandom::gameplay().Range(2, static_cast<int>(settings->levelsOrder.size()) + 1);
  controller->UpdateLevelIndex(position, true);
  controller->PrepareLevel();
}

void LevelsWillSoon::LoadRandomLevel() {
  if (auto* controller = GameController::Instance()) controller->LoadNextLevel(true);
}
