/*
 * Answers GET requests with files from a root folder and can spoil the answers in a chosen way.
 * Serve counts the request, looks up the fault in force, reads the file whole and leaves the
 * sending to a callback that may cut, stall or slow it. Requests run beside the threads that set
 * faults or stop the server, so mutex_ guards the fault, its paths, the stop flag and the hit
 * counts, while changed_ wakes held requests.
 */
#include "tools/content-server/ContentServer.h"

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {
constexpr const char* kRootAnswer = "Quillane content server\n";
constexpr std::size_t kSlowPiece = 64 * 1024;
constexpr auto kSlowPause = std::chrono::milliseconds(2);

// Empty: every path; "/bundles/*": every path in that folder; else exactly that path.
bool Matches(const std::string& pattern, const std::string& path) {
  if (pattern.empty()) return true;
  if (pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, "/*") == 0) {
    return path.rfind(pattern.substr(0, pattern.size() - 1), 0) == 0;
  }
  return path == pattern;
}

// The file under root that a request path names; none for a path that would leave root.
std::optional<fs::path> FileOf(const fs::path& root, const std::string& requestPath) {
  // Without its leading slash the path can be joined to root instead of replacing it. Normalising
  // folds "/a/../b" into "b", so a ".." that remains points above root.
  const fs::path relative = fs::path(requestPath).relative_path().lexically_normal();
  if (relative.empty()) return std::nullopt;
  for (const auto& part : relative) {
    if (part == "..") return std::nullopt;
  }
  return root / relative;
}

std::optional<std::string> ReadWhole(const fs::path& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const char* ContentTypeOf(const fs::path& file) {
  return file.extension() == ".json" ? "application/json" : "application/octet-stream";
}
}  // namespace

ContentServer::ContentServer(fs::path root, int port) : root_(std::move(root)), server_(port) {
  const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
    Serve(request, response);
  };
  server_.server().Get(".*", serve);
}

// Stops before any member goes: mutex_ and changed_ are destroyed ahead of server_, and a running
// handler still uses them.
ContentServer::~ContentServer() { Stop(); }

bool ContentServer::Start() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = false;
  }
  return server_.Start();
}

// The flag and the wake-up must come before server_.Stop(), which waits for running handlers; the
// other way round, a request held in WaitWhile would block it forever.
void ContentServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  server_.Stop();
}

void ContentServer::SetFault(Fault fault, std::string paths) {
  {
    std::lock_guard lock(mutex_);
    fault_ = fault;
    faultPaths_ = std::move(paths);
  }
  changed_.notify_all();
}

int ContentServer::Hits(const std::string& paths) const {
  std::lock_guard lock(mutex_);
  int hits = 0;
  for (const auto& [path, count] : hits_) {
    if (Matches(paths, path)) hits += count;
  }
  return hits;
}

ContentServer::Fault ContentServer::FaultFor(const std::string& path) const {
  std::lock_guard lock(mutex_);
  return Matches(faultPaths_, path) ? fault_ : Fault::None;
}

bool ContentServer::WaitWhile(Fault fault, const std::string& path) {
  std::unique_lock lock(mutex_);
  // The condition is tested before sleeping, so a fault lifted since the caller looked it up is
  // not missed.
  changed_.wait(lock, [&] { return stopping_ || fault_ != fault || !Matches(faultPaths_, path); });
  return !stopping_;
}

std::optional<ContentServer::Fault> ContentServer::FaultNamed(const std::string& name) {
  static const std::map<std::string, Fault> names = {
      {"none", Fault::None},         {"404", Fault::NotFound},     {"drop", Fault::DropMidBody},
      {"truncate", Fault::Truncate}, {"wrong", Fault::WrongBytes}, {"hang", Fault::Hang},
      {"hold", Fault::HoldMidBody},  {"slow", Fault::Slow},
  };
  const auto found = names.find(name);
  if (found == names.end()) return std::nullopt;
  return found->second;
}

void ContentServer::Serve(const httplib::Request& request, httplib::Response& response) {
  {
    std::lock_guard lock(mutex_);
    // Counted ahead of any fault, so refused and hanging requests show up in Hits too.
    ++hits_[request.path];
  }
  Fault fault = FaultFor(request.path);
  if (fault == Fault::Hang) {
    if (!WaitWhile(Fault::Hang, request.path)) {
      response.status = 503;
      return;
    }
    // Hanging may have ended because another fault was set, which then applies to this request.
    fault = FaultFor(request.path);
  }
  if (fault == Fault::NotFound) {
    response.status = 404;
    return;
  }
  if (request.path == "/") {
    response.set_content(kRootAnswer, "text/plain");
    return;
  }
  const auto file = FileOf(root_, request.path);
  const auto body = file ? ReadWhole(*file) : std::nullopt;
  if (!body) {
    response.status = 404;
    return;
  }
  // The callback runs after Serve has returned, so it shares ownership of the bytes and takes its
  // own copy of the path.
  const auto data = std::make_shared<std::string>(*body);
  const std::size_t half = data->size() / 2;
  switch (fault) {
    case Fault::Truncate:
      data->resize(half);
      break;
    case Fault::WrongBytes:
      for (std::size_t i = half; i < data->size() && i < half + 64; ++i) (*data)[i] ^= 0x5a;
      break;
    default:
      break;
  }
  const std::string path = request.path;
  response.set_content_provider(
      data->size(), ContentTypeOf(*file),
      [this, data, half, fault, path](size_t offset, size_t length, httplib::DataSink& sink) {
        // With 100 bytes, the first 50 go out; the call at offset 50 returns false, which ends the
        // connection short of the announced length.
        if (fault == Fault::DropMidBody && offset >= half) return false;
        if (fault == Fault::HoldMidBody && offset >= half && !WaitWhile(Fault::HoldMidBody, path)) {
          return false;
        }
        // Pieces end at the middle, so the faults above act on exactly the second half.
        const std::size_t end = offset < half ? half : data->size();
        std::size_t count = std::min(length, end - offset);
        if (fault == Fault::Slow) {
          // A 1 MiB file takes at least 16 pieces, so its pauses add up to 32 ms or more.
          count = std::min(count, kSlowPiece);
          std::this_thread::sleep_for(kSlowPause);
        }
        return sink.write(data->data() + offset, count);
      });
}
