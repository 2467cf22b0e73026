#pragma once
#include "game/windows/BaseWindow.h"

// The main menu. The meta layer's screens and the settings are not built yet; what stands is its
// play button, which goes on to the level of the saved position.
class MenuWindow : public BaseWindow {
 public:
  void OnPlayButtonClicked();
};
