/*
 * Sets the fill bar back to zero at each show.
 */
#include "game/windows/LoadingWindow.h"

#include "game/windows/LoadingBar.h"

void LoadingWindow::OnWindowShow() {
  if (loadingBar) loadingBar->SetProgress(0);
}
