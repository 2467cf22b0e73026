#pragma once
#include <string>

#include "engine/net/Http.h"

// One connectivity probe: an HTTP GET of a web site's root whose answer only tells whether the
// device is online. The engine moves it on once per frame, so a frame never waits for it; it
// gives up after five seconds, which counts as offline, as does any transport error or an HTTP
// error status. Destroying it cancels the request.
class ConnectivityProbe {
 public:
  static constexpr double kTimeoutSeconds = 5;

  explicit ConnectivityProbe(const std::string& url);
  ~ConnectivityProbe();
  ConnectivityProbe(const ConnectivityProbe&) = delete;
  ConnectivityProbe& operator=(const ConnectivityProbe&) = delete;

  // True once it has ended.
  bool Poll() const { return _request.isDone(); }
  // Whether it ended with an answer below HTTP 400.
  bool Succeeded() const;

 private:
  HttpRequest _request;
};
