#include "game/services/ConnectivityProbe.h"

#include <curl/curl.h>

namespace {
constexpr long kHttpErrorStatus = 400;

// The answer's body is not wanted; only that it came.
size_t Discard(char* /*data*/, size_t size, size_t count, void* /*user*/) { return size * count; }

void GlobalInitOnce() {
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  (void)initialised;
}
}  // namespace

ConnectivityProbe::ConnectivityProbe(const std::string& url) {
  GlobalInitOnce();
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  if (!easy || !multi) {
    if (easy) curl_easy_cleanup(easy);
    if (multi) curl_multi_cleanup(multi);
    _done = true;
    return;
  }
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, kTimeoutMilliseconds);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_multi_add_handle(multi, easy);
  _easy = easy;
  _multi = multi;
}

ConnectivityProbe::~ConnectivityProbe() {
  if (_multi && _easy) curl_multi_remove_handle(static_cast<CURLM*>(_multi), _easy);
  if (_easy) curl_easy_cleanup(static_cast<CURL*>(_easy));
  if (_multi) curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

bool ConnectivityProbe::Poll() {
  if (_done) return true;
  auto* multi = static_cast<CURLM*>(_multi);
  int running = 0;
  if (curl_multi_perform(multi, &running) != CURLM_OK) {
    _done = true;
    return true;
  }
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    long status = 0;
    curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    _succeeded = message->data.result == CURLE_OK && status > 0 && status < kHttpErrorStatus;
    _done = true;
  }
  return _done;
}
