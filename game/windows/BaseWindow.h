#pragma once
#include "engine/core/Component.h"

// A full-screen or modal view of the game scene, opened and closed only through the window
// manager.
class BaseWindow : public Component {
 public:
  // Never stacked by an exclusive show, and left open when another window is shown exclusively.
  bool isPermanent = false;

  // Brings the window to the front; shows it, or re-activates it when it is already open.
  void Show();
  void Close();

  virtual void OnWindowClose() {}
  virtual void OnWindowShow() {}
  virtual void OnWindowActivate() {}
};
