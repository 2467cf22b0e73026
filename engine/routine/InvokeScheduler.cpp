/*
 * Holds delayed calls in one list shared by all components. Cancelling only marks an entry; RunDue
 * later removes the marked ones, takes out the calls that are due and runs them once the list is
 * settled.
 */
#include "engine/routine/InvokeScheduler.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Time.h"

namespace {
struct Scheduled {
  Ref<Component> owner;
  // Used only for comparing addresses; owner tells whether the component still exists.
  const Component* ownerKey;
  std::string name;
  double due;
  std::function<void()> fn;
  bool cancelled = false;
};
std::vector<Scheduled>& Calls() {
  static std::vector<Scheduled> calls;
  return calls;
}
}  // namespace

void InvokeScheduler::Schedule(Component* owner, const std::string& name, float delay,
                               std::function<void()> fn) {
  // The same name may be scheduled repeatedly: each entry runs on its own, and Cancel marks them
  // all.
  Calls().push_back({Ref<Component>(owner), owner, name, Time::TimeAsDouble() + delay, std::move(fn)});
}

void InvokeScheduler::Cancel(const Component* owner, const std::string& name) {
  for (auto& c : Calls()) {
    if (c.ownerKey == owner && c.name == name) c.cancelled = true;
  }
}

void InvokeScheduler::CancelAll(const Component* owner) {
  for (auto& c : Calls()) {
    if (c.ownerKey == owner) c.cancelled = true;
  }
}

bool InvokeScheduler::IsScheduled(const Component* owner, const std::string& name) {
  for (auto& c : Calls()) {
    if (c.ownerKey == owner && c.name == name && !c.cancelled && c.owner) return true;
  }
  return false;
}

void InvokeScheduler::RunDue() {
  auto& calls = Calls();
  const double now = Time::TimeAsDouble();
  // Collect first: a call may schedule or cancel others.
  std::vector<std::function<void()>> due;
  std::vector<Ref<Component>> owners;
  for (auto& c : calls) {
    if (c.cancelled || !c.owner) {
      c.cancelled = true;
      continue;
    }
    if (Time::Reached(now, c.due)) {
      due.push_back(std::move(c.fn));
      owners.push_back(c.owner);
      // Its function has been moved out, so the entry must go before anything else looks at it.
      c.cancelled = true;
    }
  }
  std::erase_if(calls, [](const Scheduled& c) { return c.cancelled; });
  // Runs in the order of scheduling, not of due times. A call scheduled from here, even with no
  // delay, waits for the next RunDue.
  for (size_t i = 0; i < due.size(); ++i) {
    // Checked again because an earlier call in this loop may have destroyed the owner.
    if (owners[i]) due[i]();
  }
}

void InvokeScheduler::Reset() { Calls().clear(); }
