/*
 * Opens the popup on a request from the hint or the times-up window and hides it on its button or
 * when the window manager shows a window. The three subscriptions last only while this component
 * is enabled.
 */
#include "game/windows/AdsNotReadyWidget.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/LevelHint.h"
#include "game/windows/TimesUpWindow.h"
#include "game/windows/WindowManager.h"

void AdsNotReadyWidget::OnEnable() {
  // The popup must be an object other than this component's own: hiding its own would run
  // OnDisable, and no later request would be heard.
  _hintConnection = LevelHint::OnAdNotReadyWidgetShow.Subscribe([this] { ShowAdNotReadyWidget(); });
  _timesUpConnection =
      TimesUpWindow::OnAdNotReadyWidgetShow.Subscribe([this] { ShowAdNotReadyWidget(); });
  _windowShowConnection = WindowManager::onWindowShow.Subscribe(
      [this](BaseWindow* shownWindow) { CloseAdNotReadyWidget(shownWindow); });
}

void AdsNotReadyWidget::OnDisable() {
  _hintConnection.Disconnect();
  _timesUpConnection.Disconnect();
  _windowShowConnection.Disconnect();
}

void AdsNotReadyWidget::ShowAdNotReadyWidget() {
  // Above every window, the one that asked for the advertisement included.
  transform()->SetAsLastSibling();
  if (adNotReadyWidget && !adNotReadyWidget->activeInHierarchy()) adNotReadyWidget->SetActive(true);
}

void AdsNotReadyWidget::CloseWidgetByBtn() { Hide(); }

void AdsNotReadyWidget::CloseAdNotReadyWidget(BaseWindow* /*shownWindow*/) { Hide(); }

void AdsNotReadyWidget::Hide() {
  if (adNotReadyWidget && adNotReadyWidget->activeInHierarchy()) adNotReadyWidget->SetActive(false);
}
