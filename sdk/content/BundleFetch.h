#pragma once
#include <cstdint>
#include <string>

#include "engine/crypto/Sha256Hasher.h"
#include "engine/events/Event.h"
#include "engine/net/Http.h"
#include "sdk/content/Catalogue.h"
#include "sdk/content/ContentCache.h"

namespace Content {

// One bundle on its way from the server into the cache. The bytes go to the bundle's part file as
// they arrive and are hashed on the way; the bundle is stored only when the server's answer was
// whole and its size and digest are the catalogue's. Any other end removes the part file, so
// nothing half-written stays behind. Downloads that need the same bundle share one fetch.
class BundleFetch {
 public:
  // A server that sends nothing for this long is given up on.
  static constexpr double kIdleTimeoutSeconds = 15;

  BundleFetch(BundleInfo bundle, const std::string& url, const ContentCache& cache);
  ~BundleFetch();
  BundleFetch(const BundleFetch&) = delete;
  BundleFetch& operator=(const BundleFetch&) = delete;

  const BundleInfo& bundle() const { return bundle_; }
  std::uint64_t bytesReceived() const { return received_; }
  bool done() const { return done_; }
  bool succeeded() const { return done_ && error_.empty(); }
  const std::string& error() const { return error_; }
  // Raised once, when the fetch has ended either way.
  Event<> ended;

 private:
  bool Receive(std::string_view piece);
  void OnAnswer(const HttpResponse& response);
  void End(std::string error);
  void CloseFile();

  BundleInfo bundle_;
  ContentCache cache_;
  std::string url_;
  int fd_ = -1;
  Sha256Hasher hasher_;
  std::uint64_t received_ = 0;
  std::string writeError_;
  HttpRequest request_;
  bool done_ = false;
  std::string error_;
};

}  // namespace Content
