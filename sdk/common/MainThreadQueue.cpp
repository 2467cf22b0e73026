/*
 * Holds calls with a due time on the engine's unscaled clock and runs them from an input stage.
 * The first Post registers that stage and the reset hook that empties the queue. The queue has no
 * lock, so it belongs to one thread.
 */
#include "sdk/common/MainThreadQueue.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace {
struct Posted {
  double due;
  std::function<void()> call;
};

std::vector<Posted>& Queue() {
  static std::vector<Posted> queue;
  return queue;
}

void RunDue() {
  auto& queue = Queue();
  const double now = Time::UnscaledTimeAsDouble();
  std::vector<Posted> due;
  for (auto it = queue.begin(); it != queue.end();) {
    if (Time::Reached(now, it->due)) {
      due.push_back(std::move(*it));
      it = queue.erase(it);
    } else {
      ++it;
    }
  }
  // Run only after the scan: a call may post another, and growing the queue would invalidate the
  // loop's iterators.
  for (auto& posted : due) posted.call();
}

void Clear() { Queue().clear(); }

void Hook() {
  static const bool hooked = (Engine::AddInputStage(&RunDue), Engine::AddResetHook(&Clear), true);
  (void)hooked;
}
}  // namespace

namespace MainThreadQueue {
void Post(double delaySeconds, std::function<void()> call) {
  Hook();
  // At least one frame later, even for no delay: the answer never comes inside the call.
  const double now = Time::UnscaledTimeAsDouble();
  Queue().push_back({now + (delaySeconds > 0 ? delaySeconds : 1e-4), std::move(call)});
}

int Pending() { return static_cast<int>(Queue().size()); }
}  // namespace MainThreadQueue
