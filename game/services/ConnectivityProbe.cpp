/*
 * The constructor sends the request at once, and the owner polls until it is done before it asks
 * for the outcome.
 */
#include "game/services/ConnectivityProbe.h"

namespace {
constexpr long kHttpErrorStatus = 400;
}  // namespace

ConnectivityProbe::ConnectivityProbe(const std::string& url) {
  HttpRequestOptions options;
  options.timeoutSeconds = kTimeoutSeconds;
  // The answer's body is not wanted; only that it came.
  options.onBody = [](std::string_view) { return true; };
  _request = Http::Get(url, std::move(options));
}

ConnectivityProbe::~ConnectivityProbe() { _request.Cancel(); }

bool ConnectivityProbe::Succeeded() const {
  const HttpResponse& response = _request.response();
  // A 302 or a 204 counts as online and a 404 does not. A status of 0 is no HTTP answer, so it
  // fails too.
  return response.completed && response.statusCode > 0 && response.statusCode < kHttpErrorStatus;
}
