#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class GameObject;
class Transform;
struct RoutineTask;
class Component;

namespace engine_detail {
void SetRegistryIndex(Component* c, size_t index);
size_t RegistryIndex(const Component* c);
void RunStart(Component* c);
bool ReadyForUpdate(const Component* c);
}  // namespace engine_detail

// A behaviour on a scene object. The engine calls the lifecycle hooks below in the order the
// engine contract gives: Awake once, OnEnable/OnDisable as the enabled state in the hierarchy
// changes, Start before the first Update of the next frame, Update and LateUpdate each frame.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Hosts a routine on this component. Its first step runs before this call returns. Starting one
  // on an inactive object logs an error and starts nothing.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  // Calls fn once after delay seconds of scaled time, unless cancelled by name first.
  void Invoke(const std::string& methodName, float delay, std::function<void()> fn);
  void CancelInvoke(const std::string& methodName);
  void CancelInvoke();
  bool IsInvoking(const std::string& methodName) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The app went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  // The app lost (false) or regained (true) the player's input focus. Going to the background
  // loses the focus first and then pauses; coming back resumes first and then regains the focus.
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}

 private:
  friend class GameObject;
  friend class RoutineScheduler;
  friend void engine_detail::SetRegistryIndex(Component*, size_t);
  friend size_t engine_detail::RegistryIndex(const Component*);
  friend void engine_detail::RunStart(Component*);
  friend bool engine_detail::ReadyForUpdate(const Component*);
  friend void DestroyImmediate(Object*);

  // Lifecycle steps the hierarchy drives.
  void Activate();
  void Deactivate();

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not since
  bool started_ = false;
  bool startQueued_ = false;
  bool destroying_ = false;
  size_t registryIndex_ = 0;
  std::vector<std::weak_ptr<RoutineTask>> routines_;
};

#include "engine/core/GameObject.h"

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
