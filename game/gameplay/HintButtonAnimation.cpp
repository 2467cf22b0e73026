/*
 * Replays the nudge at a fixed interval until a hint appears, the timer restarts or the level is
 * destroyed. HintButtonAnimationTimer calls StartAnimation, and Init passes each new level on to
 * it.
 */
#include "game/gameplay/HintButtonAnimation.h"

#include "engine/anim/Animator.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/HintButtonAnimationTimer.h"
#include "game/gameplay/LevelHint.h"

void HintButtonAnimation::Init(DifferencesLevel* level) {
  _level = level;
  if (timer) timer->Init(level);
  // The level and the timer are rebound for every level; the settings and the subscriptions below
  // are taken once, because their sources are not tied to one level.
  if (_isInited) return;
  _isInited = true;
  if (const auto settings = GameSettings::Instance()) {
    _interval = settings->hintButtonAnimationParametres.animationInterval;
  }
  if (levelHint) {
    _hintConnection = levelHint->OnHintActivate.Subscribe([this] { StopAnimationRoutine(); });
  }
  if (auto* controller = GameController::Instance()) {
    _levelDestroyConnection = controller->onLevelDestroy.Subscribe([this] { StopAnimation(); });
  }
}

void HintButtonAnimation::StartAnimation() {
  // Ends a running loop first, so two loops never nudge at once.
  StopAnimationRoutine();
  _nudge = StartCoroutine(Nudge());
}

void HintButtonAnimation::StopAnimationRoutine() {
  StopCoroutine(_nudge);
  _nudge = {};
}

void HintButtonAnimation::StopAnimation() {
  StopAnimationRoutine();
  if (timer) timer->StopTimerAndUnsibscribeFromLevel();
}

Routine HintButtonAnimation::Nudge() {
  while (true) {
    if (hintAnimation) hintAnimation->Play(NudgeState);
    co_await WaitSeconds{_interval};
  }
}
