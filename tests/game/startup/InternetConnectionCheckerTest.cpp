/*
 * Checks how a connectivity probe turns a server's answer into an online or offline verdict, both
 * through the checker component and through the panel with its check button. A loopback server
 * plays the internet: its root handler counts the request, waits while a test holds it, then
 * answers with the status the test chose. A test sets the status or the hold first, starts a
 * probe, steps frames until the probe ends and then reads the flags. The handler and the tests
 * share the hold, the status and the count under one mutex.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Configuration.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "game/startup/InternetConnectionChecker.h"
#include "game/startup/NoConnectionWidget.h"
#include "support/EngineTest.h"
#include "tools/content-server/LoopbackServer.h"

namespace {
// The connectivity probes against a loopback server whose root answers with the status a test
// sets, or not at all while held.
class ConnectivityTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    server.server().Get("/", [this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(mutex);
      // Counted before the wait, so a request that is still held already shows in Probes.
      ++probes;
      // The wait gives up the mutex while it blocks, so Hold, Answer and Probes can still run. The
      // status is read after it, so a change made during the hold is the one sent.
      released.wait(lock, [this] { return !held; });
      response.status = status;
    });
    ASSERT_TRUE(server.Start());
    Configuration::Set({{"content", {{"probeUrl", server.Url("/")}}}});
  }
  void TearDown() override {
    // A handler left in its wait could not return by itself, so it is released before the server
    // is stopped.
    Hold(false);
    EngineTest::TearDown();
    server.Stop();
  }
  void Hold(bool hold) {
    {
      std::lock_guard lock(mutex);
      held = hold;
    }
    // Notified after the lock's scope has closed, so a woken handler finds the mutex free.
    released.notify_all();
  }
  void Answer(int code) {
    std::lock_guard lock(mutex);
    status = code;
  }
  int Probes() {
    std::lock_guard lock(mutex);
    return probes;
  }

  static InternetConnectionChecker* NewChecker() {
    return GameObject::Create("Checker")->AddComponent<InternetConnectionChecker>();
  }

  LoopbackServer server;
  std::mutex mutex;
  std::condition_variable released;
  bool held = false;
  int status = 200;
  int probes = 0;
};
}  // namespace

TEST_F(ConnectivityTest, OnlyASuccessStatusCountsAsOnline) {
  InternetConnectionChecker* checker = NewChecker();
  EXPECT_FALSE(checker->isInternetOn) << "no check has finished yet";
  struct Case {
    int status;
    bool online;
  };
  // Online and offline cases alternate, so each result has to overwrite the opposite one left by
  // the case before.
  for (const Case c : {Case{204, true}, Case{500, false}, Case{200, true}, Case{404, false}}) {
    SCOPED_TRACE(c.status);
    Answer(c.status);
    AsyncOperation task = checker->CheckConnection();
    EXPECT_FALSE(task.isDone());
    ASSERT_TRUE(harness->StepUntil([&] { return task.isDone(); }, 600));
    EXPECT_EQ(checker->isInternetOn, c.online);
    EXPECT_EQ(checker->ConnectionStatus(),
              c.online ? InternetStatus::Connected : InternetStatus::NotConnected);
  }
}

TEST_F(ConnectivityTest, AServerThatNeverAnswersIsOfflineAfterFiveSeconds) {
  InternetConnectionChecker* checker = NewChecker();
  // Set to true first, so the false read at the end comes from the timeout and not from the
  // starting value.
  checker->isInternetOn = true;
  Hold(true);
  AsyncOperation task = checker->CheckConnection();
  // 4.9 seconds lie just under the limit, and 0.2 more make 5.1, just over it.
  harness->StepSeconds(4.9);
  EXPECT_FALSE(task.isDone());
  harness->StepSeconds(0.2);
  ASSERT_TRUE(task.isDone());
  EXPECT_FALSE(checker->isInternetOn);
  EXPECT_EQ(checker->ConnectionStatus(), InternetStatus::NotConnected);
}

TEST_F(ConnectivityTest, AResultOutlivingItsCheckerEndsTheTaskAndWritesNothing) {
  InternetConnectionChecker* checker = NewChecker();
  Hold(true);
  AsyncOperation task = checker->CheckConnection();
  // With the answer held, the probe is still open when its checker is destroyed; the release then
  // lets a result arrive that has no checker to go to.
  harness->Step(2);
  DestroyImmediate(checker->gameObject());
  Hold(false);
  ASSERT_TRUE(harness->StepUntil([&] { return task.isDone(); }, 600));
  EXPECT_EQ(InternetConnectionChecker::Instance(), nullptr);
}

TEST_F(ConnectivityTest, TheNoConnectionPanelProbesOnceAtATimeAndOnlyWhenThereIsANetwork) {
  auto* widget = GameObject::Create("No Connection")->AddComponent<NoConnectionWidget>();
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  // Starts out true, so the false below shows that the press itself reset it.
  widget->isInternet = true;
  widget->OnCheckConnectionBtnClick();
  EXPECT_FALSE(widget->isInternet);
  EXPECT_FALSE(widget->IsProbing());
  // Gives a request time to arrive, so that a count of zero means something.
  harness->Step(5);
  EXPECT_EQ(Probes(), 0);

  Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  struct Case {
    int status;
    bool online;
  };
  for (const Case c : {Case{200, true}, Case{404, false}}) {
    SCOPED_TRACE(c.status);
    Answer(c.status);
    // The count runs on across the cases: the second one starts at 1 and must end at 2 in spite of
    // two presses.
    const int before = Probes();
    widget->OnCheckConnectionBtnClick();
    widget->OnCheckConnectionBtnClick();
    EXPECT_TRUE(widget->IsProbing());
    ASSERT_TRUE(harness->StepUntil([&] { return !widget->IsProbing(); }, 600));
    EXPECT_EQ(widget->isInternet, c.online);
    EXPECT_EQ(Probes(), before + 1) << "a press while probing starts no second probe";
  }
}
