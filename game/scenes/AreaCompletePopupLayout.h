#pragma once

class AreaCompletePopup;
class Transform;

// The area-complete popup, hidden: a dimmed tap area over the menu, the title, the chest with
// the hint it holds, the plate the hints fly to, the tap prompt and the fireworks. Its clips are
// "ChestInit" (the chest drops in), "ChestOpening", "ClaimReward" (the hints burst out and are
// counted) and "AreaComplete" (the chest makes way for the area's replay).
class AreaCompletePopupLayout {
 public:
  static AreaCompletePopup* Build(Transform* window);
};
