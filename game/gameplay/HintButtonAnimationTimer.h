#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class DifferencesLevel;
class HintButton;
class HintButtonAnimation;
class LevelHint;

// Decides when the hint button starts nudging: after an idle time without a found pair, or at
// every few misses.
class HintButtonAnimationTimer : public Component {
 public:
  Ref<HintButtonAnimation> hintButtonAnimation;
  Ref<LevelHint> levelHint;
  Ref<HintButton> hintButton;

  float TimeLeft() const { return _time; }
  bool IsRunning() const { return _isRunning; }

  void Init(DifferencesLevel* level);
  void RestartTimer();
  void CountErrors();
  void StopTimerAndUnsibscribeFromLevel();

  void Update() override;

 private:
  Ref<DifferencesLevel> _level;
  float _waitingTime = 15;
  float _time = 0;
  bool _isRunning = false;
  bool _isInited = false;
  // Kept across levels: a miss at the end of one level and one at the start of the next add up.
  int _errorValue = 0;
  int _maxErrorTry = 2;
  ScopedConnection _triggerCompleteConnection;
  ScopedConnection _errorConnection;
};
