/*
 * Follows the pack download through three events of the service for as long as the component is
 * enabled. The start shows the content, progress updates it, and the end hides it whether or not
 * the download succeeded.
 */
#include "game/startup/ServerLoadWidget.h"

#include "engine/text/Format.h"
#include "game/startup/AddressablesManager.h"

void ServerLoadWidget::OnEnable() {
  AddressablesManager* service = AddressablesManager::Instance();
  if (!service) return;
  const Ref<ServerLoadWidget> self(this);
  _listeners.emplace_back(service->LoadStartEvent.Subscribe([self](bool started) {
    if (self) self->OnLoadStart(started);
  }));
  _listeners.emplace_back(service->LoadProgressEvent.Subscribe([self](float progress) {
    if (self) self->OnLoadProgress(progress);
  }));
  _listeners.emplace_back(service->LoadEndEvent.Subscribe([self](bool succeeded) {
    if (self) self->OnLoadEnd(succeeded);
  }));
}

// Dropping the scoped connections unsubscribes them; otherwise the next OnEnable would double the
// handlers.
void ServerLoadWidget::OnDisable() { _listeners.clear(); }

void ServerLoadWidget::OnLoadStart(bool) {
  if (contentObj) contentObj->SetActive(true);
}

void ServerLoadWidget::OnLoadEnd(bool) {
  if (contentObj) contentObj->SetActive(false);
}

void ServerLoadWidget::OnLoadProgress(float progress) {
  if (downloadSlider) downloadSlider->SetValue(progress);
  // Progress is a share of one: 0.256 is written as "25.60%".
  if (percentsText) percentsText->SetText(Format("{0:F2}", progress * 100) + "%");
}
