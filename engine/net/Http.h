#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Object;

enum class HttpMethod { Get, Head };

// How one exchange ended.
struct HttpResponse {
  // A whole answer arrived: the status line, the headers and, for a GET, the full body.
  bool completed = false;
  // The exchange ran out of one of its time limits.
  bool timedOut = false;
  long statusCode = 0;
  // Why the exchange did not complete; empty when it did.
  std::string error;
  // The body, unless the request streamed it elsewhere.
  std::string body;

  bool IsSuccessStatus() const { return completed && statusCode >= 200 && statusCode <= 299; }
};

struct HttpRequestOptions {
  HttpMethod method = HttpMethod::Get;
  // Seconds from the start to the end of the whole exchange; 0 for no limit.
  double timeoutSeconds = 0;
  // Seconds without a received byte after which the exchange gives up; 0 for no limit.
  double idleTimeoutSeconds = 0;
  // A body kept in memory may not grow past this; a larger one fails the exchange.
  std::size_t maxBodyBytes = std::size_t{4} << 20;
  // When set, the body goes here piece by piece, on the main thread, instead of into the
  // response; returning false aborts the exchange.
  std::function<bool(std::string_view)> onBody;
};

struct HttpRequestState;

// A handle to one exchange; copies share it.
class HttpRequest {
 public:
  HttpRequest() = default;
  explicit HttpRequest(std::shared_ptr<HttpRequestState> state) : state_(std::move(state)) {}

  bool IsValid() const { return state_ != nullptr; }
  bool isDone() const;
  // Meaningful once done.
  const HttpResponse& response() const;
  std::uint64_t bytesReceived() const;
  // The length the server announced for the body; -1 while it is not known.
  std::int64_t expectedBytes() const;
  // Ends the exchange at once, as not completed ("cancelled"); its completion handler never runs.
  void Cancel();

 private:
  std::shared_ptr<HttpRequestState> state_;
};

// Asynchronous HTTP exchanges, run by libcurl's multi interface. The engine polls them once per
// frame on the main thread, so no frame ever waits on the network. Time limits count the engine's
// unscaled time: real time in the window, the fixed frame steps on the headless backend, where a
// test reaches a time-out by stepping frames instead of waiting.
class Http {
 public:
  using CompletionHandler = std::function<void(const HttpResponse&)>;

  // Starts an exchange. onDone runs once, on the main thread in a later frame's poll, even for an
  // address that fails at once; it never runs for an exchange that was cancelled, nor once
  // `owner` (when given) has been destroyed: that cancels the exchange.
  static HttpRequest Send(const std::string& url, HttpRequestOptions options,
                          CompletionHandler onDone = {}, Object* owner = nullptr);
  static HttpRequest Get(const std::string& url, HttpRequestOptions options = {},
                         CompletionHandler onDone = {}, Object* owner = nullptr);
  static HttpRequest Head(const std::string& url, HttpRequestOptions options = {},
                          CompletionHandler onDone = {}, Object* owner = nullptr);

  // The engine's frame stage: moves every transfer on, applies the time limits and delivers what
  // has ended. While requests are under way and none has ended, it may wait up to `maxWaitSeconds`
  // of real time for the network (the backend says how long a frame may).
  static void Poll(double maxWaitSeconds = 0);
  // Exchanges not yet delivered.
  static int PendingCount();
  // Cancels every exchange (engine shutdown).
  static void Reset();
};
