#include "game/gameplay/UITimer.h"

#include "game/foundation/GameSettings.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/LevelTimer.h"

void UITimer::Init(DifferencesLevel* level) {
  const auto settings = GameSettings::Instance();
  _lifeCount = settings ? settings->gameParametres.lifeCount : 3;
  _level = level;
  _takeLifeConnection = level->Timer()->onTakeLife.Subscribe([this] { OnTakeLife(); });
  _addLifeConnection = level->Timer()->onAddLife.Subscribe([this] { OnAddLife(); });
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

void UITimer::TakeLife() {
  --_lifeCount;
  if (_lifeCount == 0 && _level) _level->Lose();
}

void UITimer::AddLife() { ++_lifeCount; }
