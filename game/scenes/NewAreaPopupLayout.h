#pragma once

class MetaController;
class OpenNewAreaPopup;
class Transform;

// The popup that offers the next area, hidden: its title, its picture in grey and in colour
// under a lock, the open button and the close button; and beside it the fireworks of the move.
class NewAreaPopupLayout {
 public:
  static OpenNewAreaPopup* Build(Transform* window, MetaController* meta);
};
