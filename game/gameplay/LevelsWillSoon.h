#pragma once
#include "engine/core/Component.h"

// The coming-soon modal, shown in place of a level once the level order is used up. While it is
// up, a random earlier level is prepared for the player to replay.
class LevelsWillSoon : public Component {
 public:
  void Activate();
  void Deactivate();
  void PrepareRandomLevel();
  void LoadRandomLevel();
  void OnContinueButtonClicked() { LoadRandomLevel(); }
};
