#pragma once
#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

// An HTTP server on 127.0.0.1 that listens in a thread of its own: the content server's base, and
// what tests script their own answers on. Routes are added to server() before Start().
class LoopbackServer {
 public:
  // Port 0 takes a free port, which port() tells once bound.
  explicit LoopbackServer(int port = 0);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  httplib::Server& server() { return server_; }
  // False when the port cannot be bound.
  bool Start();
  // Stops listening and waits for the handlers that are running to return.
  void Stop();

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by `path` (which starts with "/").
  std::string Url(const std::string& path = "/") const;

 private:
  httplib::Server server_;
  int requestedPort_;
  int port_ = -1;
  std::thread thread_;
  std::atomic<bool> listeningEnded_{false};
};
