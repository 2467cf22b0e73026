/*
 * Opens, raises and closes a window, telling a fresh opening from a repeated one; closing a closed
 * window calls no hook.
 */
#include "game/windows/BaseWindow.h"

#include "engine/core/GameObject.h"

void BaseWindow::Show() {
  transform()->SetAsLastSibling();
  if (!gameObject()->activeInHierarchy()) {
    gameObject()->SetActive(true);
    OnWindowShow();
  } else {
    OnWindowActivate();
  }
}

void BaseWindow::Close() {
  if (!gameObject()->activeSelf()) return;
  gameObject()->SetActive(false);
  OnWindowClose();
}
