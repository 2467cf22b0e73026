#pragma once
#include "engine/events/Event.h"
#include "game/windows/BaseWindow.h"

// The settings window. While it is open the level's gestures are blocked.
class SettingsWindow : public BaseWindow {
 public:
  // True when the window is enabled, false when it is disabled.
  static inline Event<bool> onSettingsWindowWindowActivity;

  void OnEnable() override { onSettingsWindowWindowActivity.Invoke(true); }
  void OnDisable() override { onSettingsWindowWindowActivity.Invoke(false); }
};
