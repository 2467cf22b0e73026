/*
 * Downloads one bundle into its part file and hands it to the cache once it is checked. The
 * constructor opens the file and starts the request, Receive takes the body piece by piece, and
 * OnAnswer judges the result when the request ends. Failures while writing are kept in writeError_
 * until OnAnswer reports them through End, which sets the outcome and raises the event.
 */
#include "sdk/content/BundleFetch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Content {

BundleFetch::BundleFetch(BundleInfo bundle, const std::string& url, const ContentCache& cache)
    : bundle_(std::move(bundle)), cache_(cache), url_(url) {
  std::error_code ec;
  std::filesystem::create_directories(cache_.PartFile(bundle_).parent_path(), ec);
  // Truncated because the byte count and the hash start from nothing, so the file must too.
  fd_ = ::open(cache_.PartFile(bundle_).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    // Only noted here. The request still starts, Receive turns its bytes away and OnAnswer ends
    // the fetch with this text.
    writeError_ = "cannot write " + cache_.PartFile(bundle_).string() + ": " + std::strerror(errno);
  }
  HttpRequestOptions options;
  options.idleTimeoutSeconds = kIdleTimeoutSeconds;
  options.onBody = [this](std::string_view piece) { return Receive(piece); };
  // The fetch owns the request and cancels it when it goes, so the handler never outlives it.
  request_ = Http::Get(url_, std::move(options),
                       [this](const HttpResponse& response) { OnAnswer(response); });
}

BundleFetch::~BundleFetch() {
  // Cancelled before the file is closed, since both callbacks use this object.
  request_.Cancel();
  // A finished fetch has no part file left to remove: End deleted it or StoreBundle renamed it.
  if (!done_) {
    CloseFile();
    std::error_code ec;
    std::filesystem::remove(cache_.PartFile(bundle_), ec);
  }
}

bool BundleFetch::Receive(std::string_view piece) {
  if (fd_ < 0) return false;
  // More than the catalogue promised is already wrong; there is no point taking the rest.
  if (received_ + piece.size() > bundle_.size) {
    writeError_ =
        "the server sent more than the catalogue's " + std::to_string(bundle_.size) + " bytes";
    return false;
  }
  while (!piece.empty()) {
    // A write may take only part of the piece, so the loop hashes and counts just what was written
    // and goes on with the rest.
    const ssize_t written = ::write(fd_, piece.data(), piece.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      writeError_ =
          "cannot write " + cache_.PartFile(bundle_).string() + ": " + std::strerror(errno);
      return false;
    }
    hasher_.Update(piece.substr(0, static_cast<std::size_t>(written)));
    received_ += static_cast<std::uint64_t>(written);
    piece.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

void BundleFetch::OnAnswer(const HttpResponse& response) {
  // Closed first, because every path below either renames the part file or removes it.
  CloseFile();
  // Looked at before the response, as it names the local cause of a transfer that was broken off.
  if (!writeError_.empty()) return End(writeError_);
  if (!response.completed) return End(response.error);
  if (response.statusCode != 200) {
    return End("the server answered " + std::to_string(response.statusCode));
  }
  if (received_ != bundle_.size) {
    return End("only " + std::to_string(received_) + " of " + std::to_string(bundle_.size) +
               " bytes arrived");
  }
  if (hasher_.FinishHex() != bundle_.sha256) return End("the bytes are not the published ones");
  std::string error;
  if (!cache_.StoreBundle(bundle_, error)) return End(error);
  End("");
}

void BundleFetch::End(std::string error) {
  // Set before the event is raised, so that handlers already see done() and the final error.
  done_ = true;
  error_ = std::move(error);
  if (!error_.empty()) {
    error_ = "bundle " + bundle_.name + " from " + url_ + ": " + error_;
    std::error_code ec;
    std::filesystem::remove(cache_.PartFile(bundle_), ec);
  }
  ended.Invoke();
}

void BundleFetch::CloseFile() {
  if (fd_ >= 0) ::close(fd_);
  // Makes a second call do nothing, as when the destructor runs after OnAnswer.
  fd_ = -1;
}

}  // namespace Content
