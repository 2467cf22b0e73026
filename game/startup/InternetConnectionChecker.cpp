#include "game/startup/InternetConnectionChecker.h"

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"

InternetConnectionChecker* InternetConnectionChecker::Instance() {
  if (!_instance) _instance = FindObjectOfType<InternetConnectionChecker>(true);
  return _instance.get();
}

AsyncOperation InternetConnectionChecker::CheckConnection() {
  _connectionStatus = Application::internetReachability() == NetworkReachability::NotReachable
                          ? InternetStatus::NotConnected
                          : InternetStatus::Connected;
  isInternetOn = _connectionStatus == InternetStatus::Connected;
  AsyncOperation task;
  task.Complete();
  return task;
}
