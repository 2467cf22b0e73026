#pragma once
#include "engine/core/Ref.h"
#include "game/windows/BaseWindow.h"

class LoadingBar;

// A loading screen with a fill bar, which starts empty at every show. The scene registers it
// like every window, and nothing opens it.
class LoadingWindow : public BaseWindow {
 public:
  Ref<LoadingBar> loadingBar;

  void OnWindowShow() override;
};
