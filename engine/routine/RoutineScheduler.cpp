/*
 * Keeps the hosted routines in one shared list and steps them from two passes, one for frame, time
 * and predicate waits and one for end-of-frame waits. Start only queues a task; its first step
 * needs a call to Run, because neither pass resumes a task whose wait is Nested. Run resumes the
 * leaf of the chain until something other than a nested start suspends it. Finish destroys the
 * frames but leaves the task in the list, and the sweep closing each pass removes it, so indices
 * stay valid while a pass is stepping.
 */
#include "engine/routine/RoutineScheduler.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/time/Time.h"

namespace {
std::vector<std::shared_ptr<RoutineTask>>& Tasks() {
  static std::vector<std::shared_ptr<RoutineTask>> tasks;
  return tasks;
}

// Frees the chain leaf first, so a deep chain never recurses through nested frame destructors.
void DestroyChain(RoutineTask& task) {
  // The handle leaves the stack before its frame is destroyed, so a local's destructor that stops
  // this same task can't destroy the frame twice.
  while (!task.stack.empty()) {
    Routine::Handle h = task.stack.back();
    task.stack.pop_back();
    h.destroy();
  }
}

// Rethrowing is the way to read a stored exception's message; the pointer must not be null, which
// Run checks first.
std::string Describe(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

std::shared_ptr<RoutineTask> RoutineScheduler::Start(Component* host, Routine routine) {
  Routine::Handle root = routine.Release();
  if (!root) return nullptr;
  auto task = std::make_shared<RoutineTask>();
  task->host = Ref<Component>(host);
  // A raw back pointer suffices: Finish destroys the frames, and the list holds the task until
  // then.
  root.promise().task = task.get();
  task->stack.push_back(root);
  task->wait = RoutineWaitKind::Nested;  // the first step runs at once
  Tasks().push_back(task);
  return task;
}

void RoutineScheduler::Finish(RoutineTask& task) {
  DestroyChain(task);
  task.finished = true;
  task.predicate = nullptr;
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineTask>& task) {
  if (!task || task->finished) return;
  // A coroutine frame may only be destroyed while suspended, so a running task just gets a flag,
  // which Run acts on once the step returns.
  if (task->running) {
    // Stopped from inside its own step: it ends at its next suspension.
    task->stopRequested = true;
    return;
  }
  Finish(*task);
}

void RoutineScheduler::Run(RoutineTask& task) {
  task.running = true;
  while (!task.stack.empty() && !task.stopRequested) {
    Routine::Handle leaf = task.stack.back();
    task.wait = RoutineWaitKind::None;
    leaf.resume();
    if (leaf.done()) {
      // The exception lives in the promise, inside the frame, so it is copied out before
      // destroy().
      std::exception_ptr error = leaf.promise().exception;
      task.stack.pop_back();
      leaf.destroy();
      if (error) {
        Debug::LogError("Exception in routine: " + Describe(error));
        // The error isn't passed to the parent: wait is still None here, so the Finish below ends
        // the whole chain.
        break;
      }
      continue;  // the parent resumes from its co_await
    }
    if (task.wait != RoutineWaitKind::Nested) break;
  }
  task.running = false;
  if (task.stack.empty() || task.stopRequested || task.wait == RoutineWaitKind::None) Finish(task);
}

bool RoutineScheduler::WaitIsOver(const RoutineTask& task) {
  switch (task.wait) {
    case RoutineWaitKind::Frame:
      return Time::frameCount > task.waitFrame;
    case RoutineWaitKind::ScaledTime:
      // The frame test makes even a wait of 0 seconds last until the next frame.
      return Time::frameCount > task.waitFrame &&
             Time::Reached(Time::TimeAsDouble() - task.waitStart, task.waitSeconds);
    case RoutineWaitKind::RealTime:
      return Time::frameCount > task.waitFrame &&
             Time::Reached(Time::UnscaledTimeAsDouble() - task.waitStart, task.waitSeconds);
    case RoutineWaitKind::Predicate:
      return Time::frameCount > task.waitFrame && task.predicate &&
             task.predicate() == task.resumeWhen;
    default:
      return false;
  }
}

void RoutineScheduler::ResumeFrameWaits() {
  auto& tasks = Tasks();
  // Routines started during this pass wait for the next frame; iterate the ones present now.
  const size_t count = tasks.size();
  for (size_t i = 0; i < count && i < tasks.size(); ++i) {
    // A copy, not a reference: a step that starts another routine can reallocate the vector.
    std::shared_ptr<RoutineTask> task = tasks[i];
    if (task->finished || task->wait == RoutineWaitKind::EndOfFrame) continue;
    if (!task->host) {
      Finish(*task);
      continue;
    }
    if (WaitIsOver(*task)) Run(*task);
  }
  std::erase_if(tasks, [](const std::shared_ptr<RoutineTask>& t) { return t->finished; });
}

void RoutineScheduler::ResumeEndOfFrameWaits() {
  auto& tasks = Tasks();
  const size_t count = tasks.size();
  for (size_t i = 0; i < count && i < tasks.size(); ++i) {
    std::shared_ptr<RoutineTask> task = tasks[i];
    if (task->finished || task->wait != RoutineWaitKind::EndOfFrame) continue;
    if (!task->host) {
      Finish(*task);
      continue;
    }
    Run(*task);
  }
  std::erase_if(tasks, [](const std::shared_ptr<RoutineTask>& t) { return t->finished; });
}

size_t RoutineScheduler::RunningCount() {
  size_t n = 0;
  for (auto& t : Tasks()) n += t->finished ? 0 : 1;
  return n;
}

void RoutineScheduler::Reset() {
  // Handles don't free their frames when dropped, so each task is finished before the list is
  // cleared.
  for (auto& t : Tasks()) {
    if (!t->finished) Finish(*t);
  }
  Tasks().clear();
}
