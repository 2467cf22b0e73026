/*
 * Holds the repeating nudge and its links to the timer, the hint and the current level.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"

class Animator;
class DifferencesLevel;
class HintButtonAnimationTimer;
class LevelHint;

// Plays the hint button's attention nudge again and again while the player seems stuck.
class HintButtonAnimation : public Component {
 public:
  static constexpr const char* NudgeState = "Nudge";

  Ref<Animator> hintAnimation;
  Ref<HintButtonAnimationTimer> timer;
  Ref<LevelHint> levelHint;

  bool IsAnimationPlaying() const { return _nudge.IsRunning(); }

  void Init(DifferencesLevel* level);
  void StartAnimation();
  // Stops the repetition but leaves the timer counting, so the nudge can come back; StopAnimation
  // ends both until the next Init.
  void StopAnimationRoutine();
  void StopAnimation();

 private:
  Routine Nudge();

  Ref<DifferencesLevel> _level;
  RoutineHandle _nudge;
  // Seconds from one nudge to the next; the first Init replaces it when settings exist.
  float _interval = 5;
  bool _isInited = false;
  ScopedConnection _hintConnection;
  ScopedConnection _levelDestroyConnection;
};
