#pragma once

class MetaController;
class Transform;
struct MenuComponents;

// The menu's upgrades popup (the area's title and progress, three slots for goal cards, the
// close, area-list and play buttons) and its not-enough-stars popup, both hidden, with the card
// queue on the upgrades popup.
class UpgradesPopupLayout {
 public:
  static constexpr int Slots = 3;

  static void Build(Transform* window, MetaController* meta, MenuComponents& components);
};
