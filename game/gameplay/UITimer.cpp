/*
 * Keeps the count of lives and the icon row in step with the level's timer. Init lights the row
 * and subscribes to the timer, whose events then lower or raise the count, and a count of zero
 * makes the level lose. The timer connections last until the controller reports the level's
 * destruction or the next Init replaces them.
 */
#include "game/gameplay/UITimer.h"

#include "engine/core/GameObject.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/LevelTimer.h"
#include "game/gameplay/Life.h"

void UITimer::Init(DifferencesLevel* level) {
  const auto settings = GameSettings::Instance();
  _lifeCount = settings ? settings->gameParametres.lifeCount : GameParametres{}.lifeCount;
  for (const auto& life : lifes) {
    if (life) life->SetState(true);
  }
  _level = level;
  _takeLifeConnection = level->Timer()->onTakeLife.Subscribe([this] { OnTakeLife(); });
  _addLifeConnection = level->Timer()->onAddLife.Subscribe([this] { OnAddLife(); });
  // The controller subscription is made once and serves later levels too, while the two above are
  // replaced on each Init.
  if (_isInited) return;
  if (auto* controller = GameController::Instance()) {
    _levelDestroyConnection =
        controller->onLevelDestroy.Subscribe([this] { UnsubscribeFromLevel(); });
  }
  _isInited = true;
}

void UITimer::UnsubscribeFromLevel() {
  _takeLifeConnection.Disconnect();
  _addLifeConnection.Disconnect();
}

void UITimer::ControlLifesVision(bool value) { gameObject()->SetActive(value); }

void UITimer::AnimateLifes() {
  for (const auto& life : lifes) {
    if (life) life->Animate();
  }
}

void UITimer::TakeLife() {
  for (const auto& life : lifes) {
    if (life && life->isActive) {
      life->SetState(false);
      break;
    }
  }
  --_lifeCount;
  // Tested for equality, so lives taken below zero do not report the loss again.
  if (_lifeCount == 0 && _level) _level->Lose();
}

// With more lives than icons the row went dark early; the count alone still decides the loss.
void UITimer::AddLife() {
  if (!lifes.empty() && lifes.back()) lifes.back()->SetState(true);
  ++_lifeCount;
}
