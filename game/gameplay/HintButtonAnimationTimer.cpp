/*
 * Starts the nudge by one of two routes: Update counts down idle time, and CountErrors counts
 * misses. A found pair restarts the countdown and silences the nudge. Init must run for each
 * level, because destroying a level stops the timer and drops its subscription.
 */
#include "game/gameplay/HintButtonAnimationTimer.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/HintButton.h"
#include "game/gameplay/HintButtonAnimation.h"
#include "game/gameplay/LevelHint.h"

void HintButtonAnimationTimer::Init(DifferencesLevel* level) {
  if (hintButtonAnimation) hintButtonAnimation->transform()->SetRotation(Quaternion::identity());
  _level = level;
  // Assigned anew for each level, replacing the connection to the previous one; onError belongs to
  // the controller, so it is subscribed once.
  _triggerCompleteConnection = level->OnTriggerComplete.Subscribe([this] { RestartTimer(); });
  if (!_isInited) {
    _isInited = true;
    if (const auto settings = GameSettings::Instance()) {
      _waitingTime = settings->hintButtonAnimationParametres.waitingTime;
      _maxErrorTry = settings->hintButtonAnimationParametres.maxErrorTry;
    }
    if (auto* controller = GameController::Instance()) {
      _errorConnection = controller->onError.Subscribe([this] { CountErrors(); });
    }
  }
  RestartTimer();
}

void HintButtonAnimationTimer::RestartTimer() {
  _isRunning = true;
  // The miss count is left alone here, so misses before and after a found pair add up.
  _time = _waitingTime;
  if (hintButtonAnimation) hintButtonAnimation->StopAnimationRoutine();
}

void HintButtonAnimationTimer::CountErrors() {
  ++_errorValue;
  if (_errorValue < _maxErrorTry) return;
  // Must come before StartAnimation, because restarting stops the nudge. With _maxErrorTry at 2,
  // the first miss returns above and the second starts the nudge and clears the count.
  RestartTimer();
  if (hintButtonAnimation) hintButtonAnimation->StartAnimation();
  _errorValue = 0;
}

void HintButtonAnimationTimer::StopTimerAndUnsibscribeFromLevel() {
  _isRunning = false;
  _triggerCompleteConnection = {};
}

void HintButtonAnimationTimer::Update() {
  auto* controller = GameController::Instance();
  if (!_isRunning || !controller || !controller->IsInGame()) return;
  if (!hintButton || !hintButton->gameObject()->activeInHierarchy()) return;
  if (levelHint && levelHint->IsHintActive()) return;
  _time -= Time::deltaTime;
  if (_time <= 0 && hintButtonAnimation && !hintButtonAnimation->IsAnimationPlaying()) {
    _time = 0;
    // The countdown rests from here until a found pair, enough misses or a new level restarts it.
    _isRunning = false;
    hintButtonAnimation->StartAnimation();
  }
}
