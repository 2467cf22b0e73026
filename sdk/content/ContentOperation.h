#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/events/Event.h"

namespace Content {

enum class OperationStatus { None, Succeeded, Failed };

// A handle to one request of the content system (initialisation, download size, download); copies
// share it and keep it alive, releasing the last copy releases the operation. A routine can
// co_await it.
class Operation {
 public:
  struct State {
    AsyncOperation task;
    OperationStatus status = OperationStatus::None;
    // Initialisation: what the content system found; failures: why.
    std::string message;
    // Download size: the bytes still to download.
    std::int64_t result = 0;
    // Download: the fraction of bytes done.
    std::function<float()> percent;
    // What the operation follows until it ends.
    std::vector<ScopedConnection> links;
  };

  Operation() = default;
  static Operation Create() { return Operation(std::make_shared<State>()); }

  bool IsValid() const { return state_ != nullptr; }
  bool IsDone() const { return state_ && state_->task.isDone(); }
  OperationStatus Status() const { return state_ ? state_->status : OperationStatus::None; }
  const std::string& Message() const {
    static const std::string none;
    return state_ ? state_->message : none;
  }
  std::int64_t Result() const { return state_ ? state_->result : 0; }
  float PercentComplete() const {
    if (!state_) return 0;
    if (state_->status == OperationStatus::Succeeded) return 1;
    return state_->percent ? state_->percent() : 0;
  }
  // Runs when the operation ends, on the main thread; not for one that has ended already.
  Connection OnCompleted(std::function<void()> handler) {
    return state_->task.OnCompleted(std::move(handler));
  }
  void Release() { state_.reset(); }
  // What the content system's own handlers hold, so that they never keep a released operation.
  std::weak_ptr<State> Weak() const { return state_; }
  static Operation Lock(const std::weak_ptr<State>& weak) { return Operation(weak.lock()); }
  bool operator==(const Operation& other) const { return state_ == other.state_; }

  // The content system's side.
  State& state() { return *state_; }
  void Succeed(std::int64_t result = 0, std::string message = "") {
    End(OperationStatus::Succeeded, result, std::move(message));
  }
  void Fail(std::string message) { End(OperationStatus::Failed, 0, std::move(message)); }

  bool await_ready() const noexcept { return !state_ || state_->task.await_ready(); }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    state_->task.await_suspend(h);
  }
  void await_resume() const noexcept {}

 private:
  explicit Operation(std::shared_ptr<State> state) : state_(std::move(state)) {}
  void End(OperationStatus status, std::int64_t result, std::string message) {
    if (state_->task.isDone()) return;
    // Kept alive through the handlers: one of them may release the last other copy.
    const std::shared_ptr<State> keep = state_;
    keep->status = status;
    keep->result = result;
    keep->message = std::move(message);
    keep->links.clear();
    keep->task.Complete();
  }

  std::shared_ptr<State> state_;
};

}  // namespace Content
