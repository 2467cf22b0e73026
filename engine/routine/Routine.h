#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

struct RoutineTask;
struct RoutinePromise;
class Component;

// A resumable routine: a C++20 coroutine that the engine steps once per frame. Parameters are
// taken by value, and a coroutine lambda captures nothing: the frame outlives the call site.
class [[nodiscard]] Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = std::coroutine_handle<RoutinePromise>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  // Hands the frame over to the scheduler, which owns it from then on.
  Handle Release() {
    Handle h = handle_;
    handle_ = nullptr;
    return h;
  }

  // co_await on a routine runs it nested: its first step at once, and the caller resumes when it
  // ends. The scheduler drives the chain, so depth costs no native stack.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(std::coroutine_handle<RoutinePromise> parent);
  void await_resume() const noexcept {}

 private:
  Handle handle_ = nullptr;
};

struct RoutinePromise {
  RoutineTask* task = nullptr;
  std::exception_ptr exception;

  Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { exception = std::current_exception(); }
};

// What a routine is suspended on. The scheduler tests it in the frame stage the kind belongs to.
enum class RoutineWaitKind { None, Frame, ScaledTime, RealTime, Predicate, EndOfFrame, Nested };

// A weak handle to a hosted routine, for StopCoroutine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}
  // True while the routine has neither ended nor been stopped.
  bool IsRunning() const;
  const std::weak_ptr<RoutineTask>& task() const { return task_; }
  explicit operator bool() const { return IsRunning(); }

 private:
  std::weak_ptr<RoutineTask> task_;
};

struct WaitFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
  void await_resume() const noexcept {}
};

// Scaled time: resumes on the first frame whose scaled time since the wait began is >= seconds.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
  void await_resume() const noexcept {}
};

struct WaitSecondsRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
  void await_resume() const noexcept {}
};

// Tested once per frame from the next frame on; resumes on the first frame it holds.
// g++ 12 can destroy a temporary awaiter's lambda twice inside co_await: when the predicate
// captures an owning value (a shared_ptr), name the awaiter first or capture plain pointers.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h);
  void await_resume() const noexcept {}
};

struct WaitWhile {
  std::function<bool()> predicate;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h);
  void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
  void await_resume() const noexcept {}
};
