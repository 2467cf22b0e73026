#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class DifferencesUI;
class FindCirclesPool;

// The win sweep: after the last pair, every checkmark opens again and the circles replay their
// appearance, left to right, with a vibration every few steps.
class LevelCompleteAnimator : public Component {
 public:
  Ref<::DifferencesUI> DifferencesUI;
  Ref<FindCirclesPool> findCirclesPool;
  float delayTime = 0;
  float checkmarksActivateInterval = 0;
  // -1 vibrates at every step, 0 at the first step only.
  int vibrationActivateInterval = 1;

  void Activate();

 private:
  Routine Sweep();
};
