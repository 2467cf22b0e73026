/*
 * Lets one probe run at a time: its handle blocks further presses until it ends, and the verdict
 * is left in isInternet. Showing and hiding the panel does not follow from that verdict.
 */
#include "game/startup/NoConnectionWidget.h"

#include "engine/device/Application.h"
#include "engine/net/Http.h"
#include "game/startup/InternetConnectionChecker.h"

NoConnectionWidget* NoConnectionWidget::Instance() {
  // A cached reference that has gone empty is looked up anew.
  if (!_instance) _instance = FindObjectOfType<NoConnectionWidget>(true);
  return _instance.get();
}

void NoConnectionWidget::OnCheckConnectionBtnClick() {
  if (_probeRoutine) return;
  _probeRoutine = StartCoroutine(Probe());
}

void NoConnectionWidget::ShowNoConnectionWidget() {
  if (noConnectionWidget) noConnectionWidget->SetActive(true);
}

void NoConnectionWidget::HideNoConnectionWidget() {
  if (noConnectionWidget) noConnectionWidget->SetActive(false);
}

Routine NoConnectionWidget::Probe() {
  if (Application::internetReachability() == NetworkReachability::NotReachable) {
    isInternet = false;
    co_return;
  }
  // The same limit as the checker's: a server that never answers must not leave the button dead.
  HttpRequestOptions options;
  options.timeoutSeconds = InternetConnectionChecker::kRequestTimeoutSeconds;
  // Until the answer is in, isInternet keeps the verdict of the previous probe.
  const HttpRequest request = Http::Get(InternetConnectionChecker::ProbeUrl(), options);
  while (!request.isDone()) co_await WaitFrame{};
  isInternet = request.response().IsSuccessStatus();
}
