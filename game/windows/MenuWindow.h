#pragma once
#include "game/windows/BaseWindow.h"

// The main menu. The meta layer's screens are not built yet; what stands is its play button, which
// goes on to the level of the saved position, and its settings button.
class MenuWindow : public BaseWindow {
 public:
  // True while the window is enabled; the settings window reads it.
  bool isOpened = false;

  void OnPlayButtonClicked();
  void OnSettingsButtonClicked();

  void OnEnable() override { isOpened = true; }
  void OnDisable() override { isOpened = false; }
};
