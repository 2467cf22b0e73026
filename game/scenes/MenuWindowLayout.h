#pragma once

class MenuWindow;
class Transform;

// The menu as far as it is built: a backdrop over the game window and the play button.
class MenuWindowLayout {
 public:
  static MenuWindow* Build(Transform* canvas);
};
