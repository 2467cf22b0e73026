#pragma once
#include <string>

// One connectivity probe: an HTTP GET of a web site's root whose answer only tells whether the
// device is online. It runs on libcurl's multi interface and advances only when polled, so a
// frame never waits for it; it gives up after five seconds, which counts as offline, as does any
// transport error or an HTTP error status. Destroying it cancels the request.
class ConnectivityProbe {
 public:
  static constexpr long kTimeoutMilliseconds = 5000;

  explicit ConnectivityProbe(const std::string& url);
  ~ConnectivityProbe();
  ConnectivityProbe(const ConnectivityProbe&) = delete;
  ConnectivityProbe& operator=(const ConnectivityProbe&) = delete;

  // Moves the request on without waiting; true once it has ended.
  bool Poll();
  // Whether it ended with an answer below HTTP 400.
  bool Succeeded() const { return _succeeded; }

 private:
  void* _multi = nullptr;
  void* _easy = nullptr;
  bool _done = false;
  bool _succeeded = false;
};
