/*
 * Runs real requests against a loopback server and checks how they end: with a status, a time-out,
 * a cancel, a refused body or a network failure. The server answers on its own threads, while the
 * tests step frames until a request reads as done, and callbacks are delivered on the main thread.
 * The "/held" route blocks until Open is called, which lets a test keep a request pending for as
 * long as it needs. Time-outs are counted in stepped engine time, so waiting five seconds does not
 * take five real ones.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/net/Http.h"
#include "support/EngineTest.h"
#include "tools/content-server/LoopbackServer.h"

namespace {
// A loopback server whose answers each test scripts, and a gate that holds the answers of
// "/held" until the test opens it.
class HttpTest : public EngineTest {
 protected:
  // The routes are registered before Start, so no request can arrive ahead of its handler.
  void SetUp() override {
    EngineTest::SetUp();
    auto& s = server.server();
    s.Get("/text", [](const httplib::Request&, httplib::Response& r) {
      r.set_content("hello", "text/plain");
    });
    // The digits in the path become the status, so "/status/404" answers 404.
    s.Get("/status/(\\d+)", [](const httplib::Request& request, httplib::Response& r) {
      r.status = std::stoi(request.matches[1]);
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(std::string(200000, 'x'), "application/octet-stream");
    });
    s.Get("/held", [this](const httplib::Request&, httplib::Response& r) {
      std::unique_lock lock(mutex);
      // The condition is checked before sleeping and after each wake-up, so a gate that is already
      // open lets the request straight through and a spurious wake-up does not.
      opened.wait(lock, [this] { return open; });
      r.set_content("late", "text/plain");
    });
    ASSERT_TRUE(server.Start());
  }
  void TearDown() override {
    // A handler still blocked in "/held" has to be let go before the server is stopped, or its
    // thread would stay waiting on the gate.
    Open();
    EngineTest::TearDown();
    server.Stop();
  }
  void Open() {
    {
      // The flag changes under the lock, so a handler cannot miss it between checking the flag and
      // going to sleep. Once open, the gate stays open for the rest of the test.
      std::lock_guard lock(mutex);
      open = true;
    }
    opened.notify_all();
  }

  // Steps frames until the request has ended, at most `frames`.
  bool StepUntilDone(const HttpRequest& request, int frames = 600) {
    // False when the frames run out first, which is why callers assert the result before reading
    // the response.
    return harness->StepUntil([&] { return request.isDone(); }, frames);
  }

  // Its handlers use the mutex, condition and flag below. Those are destroyed before the server
  // is, so TearDown has to stop it while they still exist.
  LoopbackServer server;
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
};
}  // namespace

TEST_F(HttpTest, AGetDeliversItsBodyOnTheMainThreadInALaterFrame) {
  std::optional<HttpResponse> answer;
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id deliveredOn;
  const HttpRequest request = Http::Get(server.Url("/text"), {}, [&](const HttpResponse& r) {
    answer = r;
    deliveredOn = std::this_thread::get_id();
  });
  EXPECT_FALSE(answer) << "never inside the call that starts it";
  ASSERT_TRUE(StepUntilDone(request));
  // One more frame, so the check does not rely on the callback running in the same frame in which
  // the request turns done.
  harness->Step();
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->completed);
  EXPECT_EQ(answer->statusCode, 200);
  EXPECT_EQ(answer->body, "hello");
  EXPECT_EQ(deliveredOn, main);
  EXPECT_EQ(request.bytesReceived(), 5u);
}

TEST_F(HttpTest, OnlyA2xxStatusIsSuccessAndEveryStatusStillCompletes) {
  struct Case {
    int status;
    bool success;
  };
  for (const Case c : {Case{200, true}, Case{204, true}, Case{299, true}, Case{404, false},
                       Case{500, false}, Case{503, false}}) {
    SCOPED_TRACE(c.status);
    // An answer to HEAD carries no body, so the status alone decides the outcome.
    const HttpRequest request = Http::Head(server.Url("/status/" + std::to_string(c.status)));
    ASSERT_TRUE(StepUntilDone(request));
    EXPECT_TRUE(request.response().completed);
    EXPECT_EQ(request.response().statusCode, c.status);
    EXPECT_EQ(request.response().IsSuccessStatus(), c.success);
  }
}

TEST_F(HttpTest, AnAnswerThatNeverComesTimesOutInEngineTime) {
  struct Case {
    const char* name;
    HttpRequestOptions options;
  };
  HttpRequestOptions whole;
  whole.timeoutSeconds = 5;
  HttpRequestOptions idle;
  idle.idleTimeoutSeconds = 5;
  // The held route sends nothing at all, so the limit on the whole exchange and the limit on
  // silence run out at the same moment.
  for (const Case& c : {Case{"whole exchange", whole}, Case{"no data", idle}}) {
    SCOPED_TRACE(c.name);
    bool delivered = false;
    const HttpRequest request =
        Http::Get(server.Url("/held"), c.options, [&](const HttpResponse&) { delivered = true; });
    // 4.9 seconds stay under the limit of 5, and another 0.2 make 5.1, just past it.
    harness->StepSeconds(4.9);
    EXPECT_FALSE(request.isDone());
    harness->StepSeconds(0.2);
    ASSERT_TRUE(request.isDone());
    EXPECT_FALSE(request.response().completed);
    EXPECT_TRUE(request.response().timedOut);
    EXPECT_TRUE(delivered) << "a time-out is an answer too";
  }
}

TEST_F(HttpTest, ACancelledRequestOrOneWhoseOwnerIsGoneIsNeverDelivered) {
  bool cancelledDelivered = false;
  HttpRequest cancelled =
      Http::Get(server.Url("/held"), {}, [&](const HttpResponse&) { cancelledDelivered = true; });
  GameObject* owner = GameObject::Create("owner");
  bool ownedDelivered = false;
  // The owner is passed last and ties delivery to its life: once it is destroyed, the callback
  // must not run.
  const HttpRequest owned = Http::Get(
      server.Url("/held"), {}, [&](const HttpResponse&) { ownedDelivered = true; }, owner);
  harness->Step(2);
  cancelled.Cancel();
  EXPECT_TRUE(cancelled.isDone());
  EXPECT_EQ(cancelled.response().error, "cancelled");
  DestroyImmediate(owner);
  // The server can answer from here on. The 30 frames give late answers time to arrive, so a wrong
  // delivery would show up.
  Open();
  harness->Step(30);
  EXPECT_TRUE(owned.isDone());
  EXPECT_FALSE(cancelledDelivered);
  EXPECT_FALSE(ownedDelivered);
  EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(HttpTest, ABodyGoesToItsReceiverPieceByPieceAndEitherSideCanRefuseIt) {
  std::string streamed;
  HttpRequestOptions stream;
  // Returning true asks for the next piece. Since the receiver takes the data, the response's own
  // body stays empty.
  stream.onBody = [&](std::string_view piece) {
    streamed.append(piece);
    return true;
  };
  const HttpRequest whole = Http::Get(server.Url("/big"), stream);
  ASSERT_TRUE(StepUntilDone(whole));
  EXPECT_TRUE(whole.response().completed);
  EXPECT_EQ(streamed, std::string(200000, 'x'));
  EXPECT_TRUE(whole.response().body.empty());
  EXPECT_EQ(whole.expectedBytes(), 200000);

  HttpRequestOptions refuse;
  refuse.onBody = [](std::string_view) { return false; };
  HttpRequestOptions small;
  // The body of 200000 bytes is far over this limit, so the request fails although the server sent
  // a valid answer.
  small.maxBodyBytes = 1000;
  struct Case {
    const char* name;
    HttpRequestOptions options;
    const char* error;
  };
  for (const Case& c : {Case{"a receiver that refuses", refuse, "refused the body"},
                        Case{"a body past the limit", small, "larger than 1000 bytes"}}) {
    SCOPED_TRACE(c.name);
    const HttpRequest request = Http::Get(server.Url("/big"), c.options);
    ASSERT_TRUE(StepUntilDone(request));
    EXPECT_FALSE(request.response().completed);
    EXPECT_NE(request.response().error.find(c.error), std::string::npos)
        << request.response().error;
  }
}

TEST_F(HttpTest, ANetworkFailureIsAnAnswerThatDidNotComplete) {
  LoopbackServer gone;
  // Starting and stopping a server yields an address on which nothing listens any more, so the
  // connection fails without a time-out.
  ASSERT_TRUE(gone.Start());
  const std::string url = gone.Url("/text");
  gone.Stop();
  std::optional<HttpResponse> answer;
  const HttpRequest refused = Http::Get(url, {}, [&](const HttpResponse& r) { answer = r; });
  ASSERT_TRUE(StepUntilDone(refused));
  harness->Step();
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->completed);
  EXPECT_FALSE(answer->timedOut);
  EXPECT_FALSE(answer->error.empty());

  // Only the web's schemes are spoken.
  const HttpRequest file = Http::Get("file:///etc/hostname");
  ASSERT_TRUE(StepUntilDone(file));
  EXPECT_FALSE(file.response().completed);
  // An empty body shows that no local file was read.
  EXPECT_TRUE(file.response().body.empty());
}
