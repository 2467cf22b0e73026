#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/gameplay/TimerState.h"

class DifferencesLevel;

// A level's pause state, and the relay of its life requests to the lives row. Nothing counts
// down: a level has no time limit, and the two times it is given are kept for the level's record
// only.
class LevelTimer : public Component {
 public:
  Event<> onTakeLife;
  Event<> onAddLife;

  void Init(DifferencesLevel* level, int levelTime, int errorTime);
  void TakeLife();
  void AddLife();
  void Pause() { _state = TimerState::Paused; }
  void Unpause() { _state = TimerState::Running; }

  TimerState State() const { return _state; }
  bool IsRunning() const { return _state == TimerState::Running; }

 private:
  Ref<DifferencesLevel> _level;
  TimerState _state = TimerState::Running;
};
