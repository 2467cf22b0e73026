#include "game/gameplay/ErrorDetector.h"

#include "engine/time/Time.h"
#include "engine/ui/Camera.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/GameSettings.h"
#include "game/foundation/VibrationManager.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/ErrorsPool.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/LevelTimer.h"
#include "game/gameplay/TapTrigger.h"

void ErrorDetector::Init(DifferencesLevel* level, ErrorsPool* errorsPool) {
  _level = level;
  // A tap taken before the first level was bound completed the region with nobody to reset it,
  // and a complete region never completes again.
  tapTrigger->Reset();
  if (_isInited) return;
  _camera = Camera::main();
  _errorsPool = errorsPool;
  _tapConnection = tapTrigger->onComplete.Subscribe([this] { OnTap(); });
  _isInited = true;
}

void ErrorDetector::Update() {
  if (!_isBlocked) return;
  _blockedTime -= Time::deltaTime;
  if (_blockedTime < 0) {
    _blockedTime = 0;
    _isBlocked = false;
  }
}

void ErrorDetector::OnTap() {
  tapTrigger->Reset();
  auto* controller = GameController::Instance();
  if (_isBlocked || !controller || controller->IsComingSoonModal() || _isInputBlocked) return;
  // Between the finished level's destruction and the next load there is no life to take.
  if (!_level) return;
  const auto settings = GameSettings::Instance();
  VibrationManager::DoubleVibrate(
      VibratePower::Heavy, settings ? settings->vibrationParametres.errorVibrationInterval : 0);
  const Vector3 world = _camera->ScreenToWorldPoint(tapTrigger->TapPosition());
  if (_errorsPool) _errorsPool->ActivateError(world.x, world.y);
  // On the last life this loses the level, so the times-up window opens before the miss is
  // recorded and the loss sound plays before the error sound.
  _level->Timer()->TakeLife();
  BlockErrors();
  controller->ErrorDetected();
  AudioSettings::Play(SoundTypes::Error);
}

void ErrorDetector::BlockErrors() {
  _isBlocked = true;
  const auto settings = GameSettings::Instance();
  _blockedTime = settings ? settings->gameParametres.errorBlockTime : 1.0f;
}
