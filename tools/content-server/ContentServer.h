#pragma once
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "tools/content-server/LoopbackServer.h"

// Serves a folder of built content (the catalogue and its bundles) as plain files over HTTP on
// 127.0.0.1, as any static web server or CDN would; the root path answers so that it can also be
// the connectivity probe. For tests it can fail the way a real server does.
class ContentServer {
 public:
  enum class Fault {
    None,
    // 404 Not Found.
    NotFound,
    // The whole length is announced, half the body is sent, then the connection is closed.
    DropMidBody,
    // A complete answer whose body is only the first half of the file.
    Truncate,
    // The right length with some bytes changed.
    WrongBytes,
    // The request is taken and never answered.
    Hang,
    // Half the body is sent, then nothing more until the fault is lifted.
    HoldMidBody,
    // A slow network: the body goes in small pieces with a pause after each.
    Slow,
  };

  explicit ContentServer(std::filesystem::path root, int port = 0);
  ~ContentServer();

  // False when the port cannot be bound. After a Stop it listens on the same port again, as a
  // server that comes back does.
  bool Start();
  void Stop();
  int port() const { return server_.port(); }
  // The address of a served path, such as "/catalogue.json".
  std::string Url(const std::string& path = "/") const { return server_.Url(path); }

  // Applies to the requests of `paths` until it is changed: every request when empty, every path
  // in a folder for one that ends in "/*" ("/bundles/*"), else that one path ("/" is the root).
  // Lifting a fault releases the requests it holds.
  void SetFault(Fault fault, std::string paths = "");
  // Requests that reached `paths`, matched as SetFault matches them.
  int Hits(const std::string& paths) const;

  // "drop", "404", ... as the command line names them; none for an unknown name.
  static std::optional<Fault> FaultNamed(const std::string& name);

 private:
  void Serve(const httplib::Request& request, httplib::Response& response);
  Fault FaultFor(const std::string& path) const;
  // Waits until the fault on `path` is no longer `fault` or the server stops; false when it
  // stops.
  bool WaitWhile(Fault fault, const std::string& path);

  std::filesystem::path root_;
  LoopbackServer server_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  Fault fault_ = Fault::None;
  std::string faultPaths_;
  bool stopping_ = false;
  std::map<std::string, int> hits_;
};
