/*
 * Counts down while its copy is active and returns it once; OnEnable rearms it, so each reuse gets
 * the full time.
 */
#include "game/foundation/GamePoolTimer.h"

#include "engine/time/Time.h"
#include "game/foundation/GamePoolManager.h"

void GamePoolTimer::OnEnable() {
  _timeToReturn = TimeToReturn;
  _returned = false;
}

void GamePoolTimer::Update() {
  if (!isTimerEnabled || _returned) return;
  _timeToReturn -= Time::deltaTime;
  if (_timeToReturn > 0) return;
  _returned = true;
  GamePoolManager::ReturnObject(gameObject());
}
