#pragma once
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/events/Event.h"

struct RoutinePromise;

// An operation that finishes over later frames (scene loads, resource loads, content requests).
// Copies share one state. A routine can co_await it; it resumes on the first frame after it ends.
class AsyncOperation {
 public:
  struct State {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    Event<> completed;
  };

  AsyncOperation() : state_(std::make_shared<State>()) {}

  bool isDone() const { return state_->isDone; }
  float progress() const { return state_->progress; }
  bool allowSceneActivation() const { return state_->allowSceneActivation; }
  void SetAllowSceneActivation(bool allow) { state_->allowSceneActivation = allow; }
  Connection OnCompleted(std::function<void()> handler) {
    return state_->completed.Subscribe(std::move(handler));
  }

  // Called by whoever runs the operation.
  void SetProgress(float progress) { state_->progress = progress; }
  void Complete() {
    state_->progress = 1;
    state_->isDone = true;
    state_->completed.Invoke();
  }

  bool await_ready() const noexcept { return state_->isDone; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<State> state_;
};
