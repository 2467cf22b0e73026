#pragma once

class MenuWindow;
class Transform;

// The menu: the current area's background and picture, the star counter, the settings button
// and the chest hint at the top, the play, upgrades, new-area and area-list buttons at the
// bottom, and the meta layer's popups above them; the meta controller sits on the window.
// Buttons are named for what they do ("Play Button", "Upgrades Button", ...).
class MenuWindowLayout {
 public:
  static MenuWindow* Build(Transform* canvas);
};
