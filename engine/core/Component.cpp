/*
 * Keeps a component's lifecycle flags in step with its hooks and ties its routines and delayed
 * calls to its lifetime. GameObject drives Activate and Deactivate as the hierarchy changes, and
 * SetEnabled does the same for the component's own switch. The first OnEnable queues Start with
 * ObjectStore, and RunStart runs it later if the component is still active.
 */
#include "engine/core/Component.h"

#include "engine/core/Debug.h"
#include "engine/core/ObjectStore.h"
#include "engine/routine/InvokeScheduler.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine_detail {
void SetRegistryIndex(Component* c, size_t index) { c->registryIndex_ = index; }
size_t RegistryIndex(const Component* c) { return c->registryIndex_; }
void RunStart(Component* c) {
  c->startQueued_ = false;
  // A component switched off since it was queued is skipped. Its queued flag is already clear, so
  // the next OnEnable can queue it again.
  if (c->started_ || c->destroying_ || !c->isActiveAndEnabled()) return;
  c->started_ = true;
  c->Start();
}
bool ReadyForUpdate(const Component* c) {
  return c->started_ && !c->destroying_ && c->isActiveAndEnabled();
}
}  // namespace engine_detail

Component::Component() = default;

Component::~Component() {
  for (auto& weak : routines_) {
    if (auto task = weak.lock()) RoutineScheduler::Stop(task);
  }
  InvokeScheduler::CancelAll(this);
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Under an inactive object only the flag changes; Activate reads it when the object comes on.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) return;
  if (value) {
    Activate();
  } else if (onEnableCalled_) {
    // Cleared before the hook, so a nested deactivation from inside OnDisable cannot run it twice.
    onEnableCalled_ = false;
    OnDisable();
  }
}

void Component::Activate() {
  if (destroying_) return;
  // Awake does not depend on enabled_: a disabled component on an active object still gets it, but
  // no OnEnable.
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  // Awake may have switched the component or its object off again.
  if (enabled_ && !onEnableCalled_ && gameObject_->activeInHierarchy() && !destroying_) {
    onEnableCalled_ = true;
    OnEnable();
    if (!started_ && !startQueued_) {
      startQueued_ = true;
      ObjectStore::QueueStart(this);
    }
  }
}

void Component::Deactivate() {
  // A routine stops with its host object; disabling only the component does not stop it.
  StopAllCoroutines();
  if (onEnableCalled_) {
    onEnableCalled_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroying_) {
    Debug::LogError("Coroutine couldn't be started because the game object '" +
                    (gameObject_ ? gameObject_->name : std::string("?")) + "' is inactive!");
    return {};
  }
  // Drop the handles of routines that ended, so long-lived hosts do not grow the list.
  std::erase_if(routines_, [](const std::weak_ptr<RoutineTask>& w) { return w.expired(); });
  auto task = RoutineScheduler::Start(this, std::move(routine));
  if (!task) return {};
  // Stored before its first step runs, so a StopAllCoroutines call inside that step reaches this
  // routine too.
  routines_.push_back(task);
  RoutineScheduler::Run(*task);
  return RoutineHandle(task);
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  if (auto task = handle.task().lock()) RoutineScheduler::Stop(task);
}

void Component::StopAllCoroutines() {
  // The list is moved out first, so the loop walks a local one that calls back into this component
  // cannot change.
  auto routines = std::move(routines_);
  routines_.clear();
  for (auto& weak : routines) {
    if (auto task = weak.lock()) RoutineScheduler::Stop(task);
  }
}

void Component::Invoke(const std::string& methodName, float delay, std::function<void()> fn) {
  InvokeScheduler::Schedule(this, methodName, delay, std::move(fn));
}
void Component::CancelInvoke(const std::string& methodName) {
  InvokeScheduler::Cancel(this, methodName);
}
void Component::CancelInvoke() { InvokeScheduler::CancelAll(this); }
bool Component::IsInvoking(const std::string& methodName) const {
  return InvokeScheduler::IsScheduled(this, methodName);
}
