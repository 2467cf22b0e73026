#pragma once
#include "engine/core/Component.h"

// Sends its pooled copy back after TimeToReturn seconds of scaled time, counted from each
// activation.
class GamePoolTimer : public Component {
 public:
  void OnEnable() override;
  void Update() override;

  bool isTimerEnabled = true;
  float TimeToReturn = 0;

 private:
  float _timeToReturn = 0;
  // A returned copy stays on for one more frame; it must not be returned twice.
  bool _returned = false;
};
