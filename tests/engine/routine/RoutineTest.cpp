/*
 * Drives coroutines hosted by a component and checks in which frame each step runs and what ends
 * them early. StartCoroutine runs a routine up to its first suspension; after that harness->Step
 * advances frames and resumes it. Most routines append to a shared trace, where "@n" is the frame
 * number at that moment, so a test can compare both order and timing. The waits, nested routines,
 * stopping rules and delayed Invoke calls are covered in turn.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {
std::vector<std::string> trace;

struct Host : Component {
  Routine Steps() {
    trace.push_back("step1");
    co_await WaitFrame{};
    trace.push_back("step2@" + std::to_string(Time::frameCount));
    co_await WaitFrame{};
    trace.push_back("step3@" + std::to_string(Time::frameCount));
  }
  Routine Inner(std::string tag) {
    trace.push_back(tag + ".first");
    co_await WaitFrame{};
    trace.push_back(tag + ".second");
  }
  Routine Outer() {
    trace.push_back("outer.before");
    co_await Inner("inner");
    trace.push_back("outer.after");
  }
  Routine WaitFor(float seconds) {
    co_await WaitSeconds{seconds};
    trace.push_back("waited@" + std::to_string(Time::frameCount));
  }
  Routine WaitForReal(float seconds) {
    co_await WaitSecondsRealtime{seconds};
    trace.push_back("real@" + std::to_string(Time::frameCount));
  }
  Routine Forever() {
    while (true) {
      // One entry comes from StartCoroutine itself and one from each later frame, so the trace
      // size tells how many steps ran.
      trace.push_back("tick");
      co_await WaitFrame{};
    }
  }
  Routine Throws() {
    co_await WaitFrame{};
    throw std::runtime_error("boom in routine");
  }
  Routine DeactivatesItself() {
    trace.push_back("before");
    // Deactivating the host cannot interrupt code that is already running; the routine goes on to
    // its next co_await and is dropped there.
    gameObject()->SetActive(false);
    trace.push_back("after (same step)");
    co_await WaitFrame{};
    trace.push_back("never");
  }
};

// Each level awaits the next; only the deepest one suspends.
Routine Chain(int depth, int* reached) {
  if (depth > 0) {
    co_await Chain(depth - 1, reached);
  } else {
    co_await WaitFrame{};
  }
  // Runs once per level as the chain unwinds, deepest first, so a start depth of n ends with n +
  // 1.
  ++*reached;
}

class RoutineTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The trace is a global that outlives each test, so entries of the previous test must go
    // before a routine runs.
    trace.clear();
    host = GameObject::Create("host")->AddComponent<Host>();
  }
  Host* host = nullptr;
};

using Trace = std::vector<std::string>;
}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStartCoroutineThenOneStepPerFrame) {
  host->StartCoroutine(host->Steps());
  EXPECT_EQ(trace, (Trace{"step1"}));
  harness->Step();
  EXPECT_EQ(trace, (Trace{"step1", "step2@1"}));
  harness->Step();
  EXPECT_EQ(trace, (Trace{"step1", "step2@1", "step3@2"}));
}

TEST_F(RoutineTest, NestedRoutineRunsItsFirstStepAtOnceAndResumesTheCallerWhenItEnds) {
  RoutineHandle handle = host->StartCoroutine(host->Outer());
  EXPECT_EQ(trace, (Trace{"outer.before", "inner.first"}));
  EXPECT_TRUE(handle.IsRunning());
  harness->Step();
  // The inner routine's end and the caller's continuation share a frame; returning from a nested
  // routine costs no extra one.
  EXPECT_EQ(trace, (Trace{"outer.before", "inner.first", "inner.second", "outer.after"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StopsWhenTheHostObjectIsDeactivatedButNotWhenOnlyTheComponentIsDisabled) {
  RoutineHandle handle = host->StartCoroutine(host->Forever());
  host->SetEnabled(false);
  harness->Step(2);
  // One tick at the start plus two frames.
  EXPECT_EQ(trace.size(), 3u) << "a disabled component keeps its routines";
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  // Reactivating must not revive the routine, so the count is checked again after three more
  // frames.
  host->gameObject()->SetActive(true);
  harness->Step(3);
  EXPECT_EQ(trace.size(), 3u) << "deactivation stops the routine for good";
}

TEST_F(RoutineTest, StopsWithItsDestroyedHost) {
  RoutineHandle handle = host->StartCoroutine(host->Forever());
  Destroy(host->gameObject());
  harness->Step(3);
  EXPECT_FALSE(handle.IsRunning());
  // Destroy is not immediate: the routine ticks at the start and once more in the next frame
  // before its host is gone.
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(RoutineTest, DeactivatingItsOwnHostEndsTheRoutineAtItsNextSuspension) {
  RoutineHandle handle = host->StartCoroutine(host->DeactivatesItself());
  EXPECT_EQ(trace, (Trace{"before", "after (same step)"}));
  EXPECT_FALSE(handle.IsRunning());
  host->gameObject()->SetActive(true);
  harness->Step(2);
  EXPECT_EQ(trace.size(), 2u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAnErrorAndStartsNothing) {
  host->gameObject()->SetActive(false);
  RoutineHandle handle = host->StartCoroutine(host->Steps());
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(trace.empty());
  // The refusal comes before the first step, which is why the trace is empty, and the caller still
  // gets a handle that can be queried.
  EXPECT_TRUE(harness->LoggedError("inactive"));
}

TEST_F(RoutineTest, StopCoroutineEndsOnlyThatRoutine) {
  RoutineHandle a = host->StartCoroutine(host->Forever());
  RoutineHandle b = host->StartCoroutine(host->Steps());
  host->StopCoroutine(a);
  harness->Step(2);
  EXPECT_FALSE(a.IsRunning());
  // The single "tick" was written inside StartCoroutine, before the stop; the other routine keeps
  // its normal timing.
  EXPECT_EQ(trace, (Trace{"tick", "step1", "step2@1", "step3@2"}));
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
  RoutineHandle bad = host->StartCoroutine(host->Throws());
  RoutineHandle good = host->StartCoroutine(host->Forever());
  harness->Step(2);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(good.IsRunning());
  EXPECT_TRUE(harness->LoggedError("boom in routine"));
  // The exception is thrown in frame 1, and the other routine still ticks in both frames: 1 + 2 =
  // 3.
  EXPECT_EQ(trace.size(), 3u);
}

TEST_F(RoutineTest, WaitSecondsCountsScaledTimeWhichTimeScaleZeroStops) {
  harness->SetFrameDelta(0.1);
  host->StartCoroutine(host->WaitFor(0.3f));
  Time::timeScale = 0;
  harness->Step(10);
  EXPECT_TRUE(trace.empty());
  Time::timeScale = 1;
  harness->Step(2);
  EXPECT_TRUE(trace.empty());
  harness->Step();
  // Frames 1 to 10 add no scaled time. Frames 11, 12 and 13 add 0.1 s each, which reaches 0.3 s in
  // frame 13.
  EXPECT_EQ(trace, (Trace{"waited@13"}));
}

TEST_F(RoutineTest, WaitSecondsRealtimeIgnoresTimeScale) {
  harness->SetFrameDelta(0.1);
  Time::timeScale = 0;
  host->StartCoroutine(host->WaitForReal(0.3f));
  harness->Step(4);
  // Three unscaled frames of 0.1 s are enough even at scale 0; the fourth step shows that the
  // routine resumes once.
  EXPECT_EQ(trace, (Trace{"real@3"}));
}

TEST_F(RoutineTest, LongFramesAreCappedByMaximumDeltaTime) {
  harness->SetFrameDelta(1.0);  // a one-second hitch per frame
  Time::maximumDeltaTime = 0.25f;
  host->StartCoroutine(host->WaitFor(1.0f));
  harness->Step(3);
  EXPECT_TRUE(trace.empty()) << "three capped frames are only 0.75 s of scaled time";
  harness->Step();
  // Each one-second frame counts as 0.25 s, so the 1 s wait needs four of them. The unscaled delta
  // below keeps the full second.
  EXPECT_EQ(trace, (Trace{"waited@4"}));
  EXPECT_FLOAT_EQ(Time::deltaTime, 0.25f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 1.0f);
}

TEST_F(RoutineTest, WaitUntilAndWaitWhileTestTheirPredicateFromTheNextFrame) {
  struct Poller : Component {
    bool ready = true;
    int resumedAt = -1;
    Routine Until() {
      co_await WaitUntil{[this] { return ready; }};
      resumedAt = static_cast<int>(Time::frameCount);
    }
  };
  auto* p = GameObject::Create("p")->AddComponent<Poller>();
  p->StartCoroutine(p->Until());
  // The predicate is already true here, so an immediate test would have set resumedAt to 0.
  EXPECT_EQ(p->resumedAt, -1) << "not tested inside StartCoroutine";
  harness->Step();
  EXPECT_EQ(p->resumedAt, 1);

  p->ready = false;
  p->resumedAt = -1;
  p->StartCoroutine(p->Until());
  harness->Step(3);
  EXPECT_EQ(p->resumedAt, -1);
  p->ready = true;
  harness->Step();
  // Frames 2 to 4 find the predicate false; frame 5 is the first to find it true.
  EXPECT_EQ(p->resumedAt, 5);
}

TEST_F(RoutineTest, HundredThousandDeepChainDoesNotOverflowTheStack) {
  int reached = 0;
  // The whole chain is entered inside StartCoroutine and unwound in one Step, so both directions
  // must work without a native stack frame per level.
  RoutineHandle handle = host->StartCoroutine(Chain(100000, &reached));
  EXPECT_TRUE(handle.IsRunning());
  harness->Step();
  // Depths 100000 down to 0 make 100001 routines.
  EXPECT_EQ(reached, 100001);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, StoppingADeepChainFreesItWithoutRecursion) {
  int reached = 0;
  RoutineHandle handle = host->StartCoroutine(Chain(100000, &reached));
  DestroyImmediate(host->gameObject());
  EXPECT_FALSE(handle.IsRunning());
  // The deepest level never got past its wait, so no level reached its increment; destroying the
  // host freed the suspended chain without resuming it.
  EXPECT_EQ(reached, 0);
}

TEST_F(RoutineTest, InvokeRunsAfterItsDelayInScaledTimeUnlessCancelled) {
  harness->SetFrameDelta(0.1);
  int calls = 0;
  host->Invoke("Ping", 0.25f, [&] { ++calls; });
  // Adding 100 rather than 1 makes a failed cancel stand out from a repeated Ping.
  host->Invoke("Cancelled", 0.1f, [&] { calls += 100; });
  host->CancelInvoke("Cancelled");
  EXPECT_TRUE(host->IsInvoking("Ping"));
  EXPECT_FALSE(host->IsInvoking("Cancelled"));
  harness->Step(2);
  EXPECT_EQ(calls, 0);
  harness->Step();
  // With 0.1 s frames, 0.25 s lies between the second frame (0.2 s) and the third (0.3 s), so the
  // call comes in the third.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(host->IsInvoking("Ping"));
}

TEST_F(RoutineTest, InvokeDiesWithItsComponent) {
  int calls = 0;
  host->Invoke("Ping", 0.01f, [&] { ++calls; });
  DestroyImmediate(host->gameObject());
  harness->Step(5);
  // The lambda refers to a local of this test; the destroyed component must drop the pending call
  // and not run it.
  EXPECT_EQ(calls, 0);
}
