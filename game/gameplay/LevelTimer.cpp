/*
 * Relays life requests as events; adding a life also sets the timer running, after the handlers
 * have run.
 */
#include "game/gameplay/LevelTimer.h"

#include "game/gameplay/DifferencesLevel.h"

void LevelTimer::Init(DifferencesLevel* level, int /*levelTime*/, int /*errorTime*/) {
  _level = level;
  _state = TimerState::Running;
}

void LevelTimer::TakeLife() { onTakeLife.Invoke(); }

void LevelTimer::AddLife() {
  onAddLife.Invoke();
  _state = TimerState::Running;
}
