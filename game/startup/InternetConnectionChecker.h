#pragma once
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/net/Http.h"
#include "game/startup/InternetStatus.h"

// Answers whether the network works, with a small HEAD request whose answer says only that:
// a success status is online, an error status or any failure offline. The address is the
// configuration's "content.probeUrl"; the built-in one lies in a reserved domain that never
// resolves, so without a configured server the game is offline.
class InternetConnectionChecker : public Component {
 public:
  static constexpr const char* kDefaultProbeUrl = "https://content.quillane.invalid/";
  static constexpr double kRequestTimeoutSeconds = 5;

  static InternetConnectionChecker* Instance();
  // The probed address, from the configuration.
  static std::string ProbeUrl();

  // The last finished check found the device online.
  bool isInternetOn = false;
  InternetStatus ConnectionStatus() const { return _connectionStatus; }

  // Starts a check and returns its task; once the task is done, isInternetOn holds the result.
  // Checks may overlap; each writes its own outcome when it ends, the later one winning.
  AsyncOperation CheckConnection();

 private:
  InternetStatus _connectionStatus = InternetStatus::Connected;
  // What a check sends: a HEAD request with a time-out of 5 seconds.
  static HttpRequestOptions ProbeRequest();

  // The checker's own request settings, used by every check.
  const HttpRequestOptions _httpClient = ProbeRequest();
  static inline Ref<InternetConnectionChecker> _instance;
};
