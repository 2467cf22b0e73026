/*
 * Turns each co_await in a routine into a wait recorded on its RoutineTask. The await_suspend
 * methods only store what is waited for and return, which hands control back to whoever resumed
 * the coroutine. Nested routines share their parent's task, so one task describes the wait of the
 * whole chain.
 */
#include "engine/routine/Routine.h"

#include "engine/core/AsyncOperation.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace {
RoutineTask& TaskOf(std::coroutine_handle<RoutinePromise> h) { return *h.promise().task; }

void WaitOn(std::coroutine_handle<RoutinePromise> h, RoutineWaitKind kind) {
  RoutineTask& task = TaskOf(h);
  task.wait = kind;
  task.waitFrame = Time::frameCount;
}
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    // Cleared so that only one Routine destroys the coroutine frame.
    other.handle_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

void Routine::await_suspend(std::coroutine_handle<RoutinePromise> parent) {
  RoutineTask& task = TaskOf(parent);
  Handle child = Release();
  // Set before the child can run, since its own waits find the task through its promise. The child
  // is only pushed here, not resumed.
  child.promise().task = &task;
  task.stack.push_back(child);
  task.wait = RoutineWaitKind::Nested;
}

bool RoutineHandle::IsRunning() const {
  auto t = task_.lock();
  // A task that no longer exists counts as not running.
  return t && !t->finished;
}

void WaitFrame::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
  WaitOn(h, RoutineWaitKind::Frame);
}

void WaitSeconds::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
  WaitOn(h, RoutineWaitKind::ScaledTime);
  // Start and length are kept in scaled time; WaitSecondsRealtime fills the same fields from the
  // unscaled clock.
  TaskOf(h).waitStart = Time::TimeAsDouble();
  TaskOf(h).waitSeconds = seconds;
}

void WaitSecondsRealtime::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
  WaitOn(h, RoutineWaitKind::RealTime);
  TaskOf(h).waitStart = Time::UnscaledTimeAsDouble();
  TaskOf(h).waitSeconds = seconds;
}

void WaitUntil::await_suspend(std::coroutine_handle<RoutinePromise> h) {
  WaitOn(h, RoutineWaitKind::Predicate);
  TaskOf(h).predicate = std::move(predicate);
  // The predicate result that ends the wait; WaitWhile shares the mechanism with false.
  TaskOf(h).resumeWhen = true;
}

void WaitWhile::await_suspend(std::coroutine_handle<RoutinePromise> h) {
  WaitOn(h, RoutineWaitKind::Predicate);
  TaskOf(h).predicate = std::move(predicate);
  TaskOf(h).resumeWhen = false;
}

void WaitEndOfFrame::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
  WaitOn(h, RoutineWaitKind::EndOfFrame);
}

void AsyncOperation::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
  WaitOn(h, RoutineWaitKind::Predicate);
  // The predicate captures this copy instead of the operation object itself.
  auto state = state_;
  TaskOf(h).predicate = [state] { return state->isDone; };
  TaskOf(h).resumeWhen = true;
}
