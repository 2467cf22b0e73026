/*
 * Probes a configured address and keeps the last answer for the game to read. CheckConnection
 * sends the request and returns a task; the response handler stores the outcome and then completes
 * that task. Callers wait for the task before they read isInternetOn.
 */
#include "game/startup/InternetConnectionChecker.h"

#include "engine/core/Configuration.h"
#include "engine/core/GameObject.h"

InternetConnectionChecker* InternetConnectionChecker::Instance() {
  if (!_instance) _instance = FindObjectOfType<InternetConnectionChecker>(true);
  return _instance.get();
}

std::string InternetConnectionChecker::ProbeUrl() {
  return Configuration::GetString("content.probeUrl", kDefaultProbeUrl);
}

// Static, because it initialises the _httpClient member while the object is still being
// constructed.
HttpRequestOptions InternetConnectionChecker::ProbeRequest() {
  HttpRequestOptions options;
  options.method = HttpMethod::Head;
  options.timeoutSeconds = kRequestTimeoutSeconds;
  return options;
}

AsyncOperation InternetConnectionChecker::CheckConnection() {
  AsyncOperation task;
  Http::Send(ProbeUrl(), _httpClient,
             [self = Ref<InternetConnectionChecker>(this), task](const HttpResponse& response) {
               // A checker that is gone is not written to; its callers still learn the check
               // has ended.
               if (self) {
                 self->_connectionStatus = response.IsSuccessStatus()
                                               ? InternetStatus::Connected
                                               : InternetStatus::NotConnected;
                 self->isInternetOn = self->_connectionStatus == InternetStatus::Connected;
               }
               // The captured task is const inside the lambda, so a copy is completed. This comes
               // after the fields are written, so that a waiting caller reads the new result.
               AsyncOperation done = task;
               done.Complete();
             });
  return task;
}
