#include "game/windows/RateUsWindow.h"

#include "game/windows/WindowManager.h"

void RateUsWindow::OnWindowShow() {
  Invoke("Decline", 0, [this] {
    if (WindowManager::CurrentWindow() == this) WindowManager::CloseCurrentWindow();
  });
}
