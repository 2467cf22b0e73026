#pragma once
#include "game/windows/BaseWindow.h"

// The rate-us offer. Its stars and buttons are not built yet, so until they are it answers as a
// player who declines: it closes itself on the frame after it opens, and the level flow that
// waits for it goes on.
class RateUsWindow : public BaseWindow {
 public:
  void OnWindowShow() override;
};
