/*
 * Runs HTTP exchanges on one shared curl multi handle, with transfers moving forward only while
 * Http::Poll runs. Send creates the state, hands its easy handle to curl and returns an
 * HttpRequest that shares the state. Poll lets curl work, then ends the exchanges that were
 * cancelled, lost their owner or hit a limit, takes the finished ones off the active list and
 * calls their handlers last. The shared state has no lock, so these calls belong on one thread.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/time/Time.h"

struct HttpRequestState {
  std::string url;
  HttpRequestOptions options;
  Http::CompletionHandler onDone;
  Ref<Object> owner;
  // Tells an exchange that never had an owner from one whose owner is gone; `owner` tests false in
  // both cases.
  bool hasOwner = false;

  CURL* easy = nullptr;
  // curl keeps raw pointers to this buffer and to the state itself, so the state must not move or
  // die while `easy` is set.
  char errorText[CURL_ERROR_SIZE] = {};
  // Set by a receiver that refused the body or by a limit, read when the transfer ends.
  std::string abortReason;
  bool cancelled = false;
  bool done = false;
  double startTime = 0;
  double lastByteTime = 0;
  std::uint64_t bytes = 0;
  // Stays -1 as long as the length of the body is unknown.
  std::int64_t expected = -1;
  HttpResponse response;
};

namespace {
struct HttpState {
  CURLM* multi = nullptr;
  std::vector<std::shared_ptr<HttpRequestState>> active;
  // Ended before the next poll (an address curl refuses at once): delivered by that poll.
  std::vector<std::shared_ptr<HttpRequestState>> ended;
  // True while curl may be calling OnBody, when an easy handle must not be removed.
  bool inPerform = false;
};

HttpState& S() {
  static HttpState state;
  return state;
}

CURLM* Multi() {
  HttpState& s = S();
  if (!s.multi) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    s.multi = curl_multi_init();
  }
  return s.multi;
}

double Now() { return Time::UnscaledTimeAsDouble(); }

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* state = static_cast<HttpRequestState*>(user);
  const size_t length = size * count;
  // Returning fewer bytes than were offered makes curl fail the transfer with a write error; the
  // zero returns below stop it the same way.
  if (state->cancelled) return 0;
  state->bytes += length;
  state->lastByteTime = Now();
  const std::string_view piece(data, length);
  // With a receiver set, response.body stays empty and maxBodyBytes is not applied.
  if (state->options.onBody) {
    if (!state->options.onBody(piece)) {
      state->abortReason = "the receiver refused the body";
      return 0;
    }
    return length;
  }
  // The piece that would cross the limit is refused whole: with a limit of 100 and 90 bytes
  // stored, a piece of 20 leaves the body at 90, though `bytes` already counts 110.
  if (state->response.body.size() + length > state->options.maxBodyBytes) {
    state->abortReason =
        "the body is larger than " + std::to_string(state->options.maxBodyBytes) + " bytes";
    return 0;
  }
  state->response.body.append(piece);
  return length;
}

// Takes the transfer off the multi handle; the state keeps its outcome.
void Detach(HttpRequestState& state) {
  if (!state.easy) return;
  curl_multi_remove_handle(Multi(), state.easy);
  curl_easy_cleanup(state.easy);
  state.easy = nullptr;
}

// What the server has announced so far: the status and the body's length.
void ReadAnnounced(HttpRequestState& state) {
  if (!state.easy) return;
  long status = 0;
  if (curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK) {
    state.response.statusCode = status;
  }
  curl_off_t length = -1;
  if (curl_easy_getinfo(state.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) {
    state.expected = length;
  }
}

// Records the outcome but calls no handler; that is left to Deliver. ReadAnnounced comes first
// because it needs the easy handle that Detach destroys.
void Finish(HttpRequestState& state, bool completed, std::string error, bool timedOut = false) {
  ReadAnnounced(state);
  Detach(state);
  state.done = true;
  state.response.completed = completed;
  state.response.timedOut = timedOut;
  state.response.error = std::move(error);
}

std::string TransferError(HttpRequestState& state, CURLcode code) {
  // A refused body reaches curl only as a write error, so the reason noted by OnBody takes
  // precedence over curl's text.
  if (!state.abortReason.empty()) return state.abortReason;
  std::string text = curl_easy_strerror(code);
  if (state.errorText[0] != '\0') text += std::string(": ") + state.errorText;
  return text;
}

// The limit the exchange has run out of, or null.
const char* LimitReached(const HttpRequestState& state, double now) {
  const HttpRequestOptions& o = state.options;
  if (o.timeoutSeconds > 0 && Time::Reached(now - state.startTime, o.timeoutSeconds)) {
    return "timed out";
  }
  // lastByteTime is 0 until the first byte, so the idle limit counts from the start until then.
  // With a start at 100, a total limit of 30, an idle limit of 10 and the last byte at 125, the
  // idle limit would fall at 135 but the total one ends the exchange at 130. A limit of zero or
  // less is off.
  const double lastActivity = std::max(state.startTime, state.lastByteTime);
  if (o.idleTimeoutSeconds > 0 && Time::Reached(now - lastActivity, o.idleTimeoutSeconds)) {
    return "no data arrived in time";
  }
  return nullptr;
}

void Configure(HttpRequestState& state) {
  CURL* easy = state.easy;
  curl_easy_setopt(easy, CURLOPT_URL, state.url.c_str());
  // Lets Perform find the state again from the easy handle in curl's message.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &state);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state.errorText);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Content may sit behind a CDN that redirects, never to anything but the web.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quillane");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
  if (state.options.method == HttpMethod::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
}

// One round of transfers; true when one of them ended.
bool Perform() {
  HttpState& s = S();
  int running = 0;
  s.inPerform = true;
  curl_multi_perform(Multi(), &running);
  s.inPerform = false;
  bool anyEnded = false;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(Multi(), &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    HttpRequestState* state = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &state);
    if (!state || state->done) continue;
    // Copied out first, because the message does not outlive the handle that Finish cleans up.
    const CURLcode code = message->data.result;
    // CURLE_OK means only that the transfer ran to its end: a 404 answer still counts as
    // completed, with the 404 in statusCode.
    Finish(*state, code == CURLE_OK, code == CURLE_OK ? "" : TransferError(*state, code));
    anyEnded = true;
  }
  return anyEnded;
}

void Deliver(const std::vector<std::shared_ptr<HttpRequestState>>& ended) {
  for (const auto& state : ended) {
    if (state->cancelled || !state->onDone) continue;
    // Checked again here because an earlier handler in the same round may have destroyed this
    // owner.
    if (state->hasOwner && !state->owner) continue;
    // Moved out first: a handler that starts a new exchange must not see this one again.
    Http::CompletionHandler handler = std::move(state->onDone);
    state->onDone = nullptr;
    handler(state->response);
  }
}
}  // namespace

bool HttpRequest::isDone() const { return state_ && state_->done; }

const HttpResponse& HttpRequest::response() const {
  static const HttpResponse none;
  return state_ ? state_->response : none;
}

std::uint64_t HttpRequest::bytesReceived() const { return state_ ? state_->bytes : 0; }
std::int64_t HttpRequest::expectedBytes() const { return state_ ? state_->expected : -1; }

void HttpRequest::Cancel() {
  // A finished exchange keeps its outcome, so a cancel that comes between its end and its delivery
  // does not stop the handler.
  if (!state_ || state_->done) return;
  state_->cancelled = true;
  // Inside curl's own callbacks the handle may not be removed; the poll removes it right after.
  if (!S().inPerform) Finish(*state_, false, "cancelled");
}

HttpRequest Http::Send(const std::string& url, HttpRequestOptions options, CompletionHandler onDone,
                       Object* owner) {
  auto state = std::make_shared<HttpRequestState>();
  state->url = url;
  state->options = std::move(options);
  state->onDone = std::move(onDone);
  state->owner = owner;
  state->hasOwner = owner != nullptr;
  state->startTime = Now();
  state->easy = curl_easy_init();
  // Stands as the result when curl gives no easy handle, so both kinds of failure take the same
  // path below.
  CURLMcode added = CURLM_BAD_EASY_HANDLE;
  if (state->easy) {
    Configure(*state);
    added = curl_multi_add_handle(Multi(), state->easy);
  }
  if (added == CURLM_OK) {
    S().active.push_back(state);
  } else {
    // Even an immediate failure is reported by a later Poll and not from inside Send, so the
    // caller has the HttpRequest before its handler runs.
    Finish(*state, false, std::string("the exchange cannot start: ") + curl_multi_strerror(added));
    S().ended.push_back(state);
  }
  return HttpRequest(state);
}

HttpRequest Http::Get(const std::string& url, HttpRequestOptions options, CompletionHandler onDone,
                      Object* owner) {
  options.method = HttpMethod::Get;
  return Send(url, std::move(options), std::move(onDone), owner);
}

HttpRequest Http::Head(const std::string& url, HttpRequestOptions options, CompletionHandler onDone,
                       Object* owner) {
  options.method = HttpMethod::Head;
  return Send(url, std::move(options), std::move(onDone), owner);
}

void Http::Poll(double maxWaitSeconds) {
  HttpState& s = S();
  // Moved into a local list because a handler may call Send, which can append to s.ended; such an
  // entry waits for the next Poll.
  std::vector<std::shared_ptr<HttpRequestState>> ended = std::move(s.ended);
  s.ended.clear();
  if (!s.active.empty()) {
    // Waits only if the first round ended nothing. curl takes whole milliseconds, so 0.25 becomes
    // 250 and anything under 0.001 becomes no wait; activity on a connection ends the wait early.
    if (!Perform() && maxWaitSeconds > 0) {
      int events = 0;
      curl_multi_poll(Multi(), nullptr, 0, static_cast<int>(maxWaitSeconds * 1000), &events);
      Perform();
    }
    const double now = Now();
    for (const auto& state : s.active) {
      if (state->done) continue;
      if (state->cancelled) {
        Finish(*state, false, "cancelled");
      } else if (state->hasOwner && !state->owner) {
        // Nobody is left to hear the answer.
        state->cancelled = true;
        Finish(*state, false, "cancelled");
      } else if (const char* limit = LimitReached(*state, now)) {
        Finish(*state, false, limit, true);
      } else {
        ReadAnnounced(*state);
      }
    }
    for (const auto& state : s.active) {
      // Also picks up exchanges that Cancel finished between polls; they leave the active list
      // here, and Deliver skips their handlers.
      if (state->done) ended.push_back(state);
    }
    s.active.erase(std::remove_if(s.active.begin(), s.active.end(),
                                  [](const auto& state) { return state->done; }),
                   s.active.end());
  }
  Deliver(ended);
}

// An exchange counts until a Poll takes it off its list, so a cancelled one is still included
// until then.
int Http::PendingCount() { return static_cast<int>(S().active.size() + S().ended.size()); }

// No handler runs for anything dropped here, including exchanges that had ended and were waiting
// for delivery. An HttpRequest still held for an active one reads as done with the error
// "cancelled". The multi handle is kept for later exchanges.
void Http::Reset() {
  HttpState& s = S();
  for (const auto& state : s.active) {
    state->cancelled = true;
    Finish(*state, false, "cancelled");
  }
  s.active.clear();
  s.ended.clear();
}
