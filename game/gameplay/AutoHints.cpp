/*
 * Init loads the waiting time and Update runs it down while the level exists. Without settings the
 * time is 0, so IsCounting is false at once.
 */
#include "game/gameplay/AutoHints.h"

#include "engine/time/Time.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/DifferencesLevel.h"

void AutoHints::Init(DifferencesLevel* level) {
  _level = level;
  const auto settings = GameSettings::Instance();
  _timeLeft = settings ? settings->autoHintsLevelsParametres.waitingTime : 0;
}

void AutoHints::Update() {
  if (_timeLeft > 0 && _level) _timeLeft -= Time::deltaTime;
}
