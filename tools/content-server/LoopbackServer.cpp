#include "tools/content-server/LoopbackServer.h"

namespace {
constexpr const char* kLoopback = "127.0.0.1";
}

LoopbackServer::LoopbackServer(int port) : requestedPort_(port) {
  // One request per connection: a stop then waits only for the requests under way, not for idle
  // connections a client keeps open.
  server_.set_keep_alive_max_count(1);
}

LoopbackServer::~LoopbackServer() { Stop(); }

bool LoopbackServer::Start() {
  if (thread_.joinable()) return true;
  // A restarted server keeps the port it had.
  if (port_ > 0) requestedPort_ = port_;
  if (requestedPort_ == 0) {
    port_ = server_.bind_to_any_port(kLoopback);
  } else {
    port_ = server_.bind_to_port(kLoopback, requestedPort_) ? requestedPort_ : -1;
  }
  if (port_ <= 0) return false;
  listeningEnded_ = false;
  thread_ = std::thread([this] {
    server_.listen_after_bind();
    listeningEnded_ = true;
  });
  // A stop before the listening loop has begun would be missed and the thread never end.
  while (!server_.is_running() && !listeningEnded_) std::this_thread::yield();
  return true;
}

void LoopbackServer::Stop() {
  if (!thread_.joinable()) return;
  server_.stop();
  thread_.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://" + std::string(kLoopback) + ":" + std::to_string(port_) + path;
}
