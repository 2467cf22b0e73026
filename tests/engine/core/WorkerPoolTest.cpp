/*
 * Checks how jobs on worker threads hand their results and log lines back to the main thread. A
 * job's log lines are held until its ticket is collected, and cancelling drops them. Promises and
 * futures fix the order between threads, so the checks do not depend on sleeping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/WorkerPool.h"

namespace {
class WorkerPoolTest : public ::testing::Test {
 protected:
  // The tests count captured lines, so leftovers have to be cleared first.
  void SetUp() override {
    Debug::ClearCaptured();
    Debug::SetEcho(false);
  }
  void TearDown() override { Debug::SetEcho(true); }
};
}  // namespace

TEST_F(WorkerPoolTest, AJobRunsOffTheMainThreadAndItsLogIsWrittenWhenCollected) {
  std::promise<void> logged;
  std::thread::id worker;
  WorkerPool::Ticket ticket = WorkerPool::Run([&] {
    worker = std::this_thread::get_id();
    Debug::LogWarning("read on a worker");
    logged.set_value();
  });
  // Waits for the promise rather than the ticket, so the line has surely been logged on the worker
  // while nothing has collected it yet.
  logged.get_future().wait();
  EXPECT_FALSE(Debug::HasLogged("read on a worker")) << "written before the main thread took it";
  ticket.Collect();
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_TRUE(ticket.ready());
  EXPECT_TRUE(Debug::HasLogged("read on a worker", LogType::Warning));
  ticket.Collect();
  EXPECT_EQ(Debug::Captured().size(), 1u) << "a second collect writes nothing again";
}

TEST_F(WorkerPoolTest, AJobThatThrowsEndsWithItsErrorInTheLogAndThePoolGoesOn) {
  struct Case {
    std::function<void()> job;
    const char* logged;
  };
  // The second job throws an int, which has no what() to report, so the log gets a fixed text.
  const Case cases[] = {
      {[] { throw std::runtime_error("bad picture"); }, "bad picture"},
      {[] { throw 42; }, "not a std::exception"},
  };
  for (const Case& c : cases) {
    Debug::ClearCaptured();
    WorkerPool::Ticket ticket = WorkerPool::Run(c.job);
    ticket.Collect();
    EXPECT_TRUE(Debug::HasLogged(c.logged, LogType::Error)) << c.logged;
  }
  bool ran = false;
  WorkerPool::Run([&ran] { ran = true; }).Collect();
  EXPECT_TRUE(ran) << "the workers outlive the jobs that threw";
}

TEST_F(WorkerPoolTest, ACancelledJobThatHasNotStartedNeverRunsAndARunningOneIsWaitedFor) {
  // Every worker busy until the gate opens, so the last job waits in the queue.
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  std::vector<WorkerPool::Ticket> busy;
  for (int i = 0; i < WorkerPool::kThreads; ++i) {
    // Each job holds its own copy of the shared future; a plain future could not be waited on by
    // several threads.
    busy.push_back(WorkerPool::Run([open] {
      open.wait();
      Debug::Log("busy job done");
    }));
  }
  bool ran = false;
  WorkerPool::Ticket queued = WorkerPool::Run([&ran] { ran = true; });
  queued.Cancel();
  EXPECT_TRUE(queued.ready());
  // The gate has to open before the next Cancel, which waits for a running job and would otherwise
  // block forever.
  gate.set_value();
  busy.front().Cancel();
  EXPECT_TRUE(busy.front().ready());
  busy.back().Collect();
  EXPECT_FALSE(ran);
  EXPECT_EQ(Debug::Captured().size(), 1u) << "the cancelled busy job's line is dropped";
}
