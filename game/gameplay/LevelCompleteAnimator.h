#pragma once
#include "engine/core/Component.h"

// The win sweep over the checkmarks and circles. Not drawn yet: it only notes that it was started
// for the level in play.
class LevelCompleteAnimator : public Component {
 public:
  void Activate() { ++_activations; }
  int Activations() const { return _activations; }

 private:
  int _activations = 0;
};
