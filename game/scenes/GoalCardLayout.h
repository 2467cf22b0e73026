#pragma once
#include "engine/core/Prefab.h"

// The goal card of the upgrades popup: the layer's icon, its goal, and the buy button with the
// star price. Its animator plays "GoalUIActivate" as it is dealt, "GoalUIClicked" when the star
// lands on it and "GoalUIComplete" when it leaves, whose events play the checkmark sound and end
// the card.
class GoalCardLayout {
 public:
  static constexpr float Width = 880;
  static constexpr float Height = 240;

  static Prefab Template();
};
