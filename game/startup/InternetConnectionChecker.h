#pragma once
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/startup/InternetStatus.h"

// Answers whether the device is online. No request is made yet: the answer is the device's
// reported network reachability.
class InternetConnectionChecker : public Component {
 public:
  static InternetConnectionChecker* Instance();

  // The last finished check found the device online.
  bool isInternetOn = false;
  InternetStatus ConnectionStatus() const { return _connectionStatus; }

  // A check whose task callers wait on; isInternetOn holds its result once it is done.
  AsyncOperation CheckConnection();

 private:
  InternetStatus _connectionStatus = InternetStatus::Connected;
  static inline Ref<InternetConnectionChecker> _instance;
};
