#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

class Component;

// A scene object: a name, an active switch, a transform and its components. Objects are owned by
// the engine; code keeps Ref<GameObject> across frames, never raw pointers.
class GameObject : public Object {
 public:
  // A new active object with a plain Transform, under parent or at the root of the active scene.
  static GameObject* Create(const std::string& name, Transform* parent = nullptr);
  // The same with a transform of the given kind (RectTransform for the interface).
  template <class TTransform>
  static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr);

  ~GameObject() override;

  Transform* transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs the OnEnable/Awake or OnDisable calls of the affected components inside the call.
  void SetActive(bool value);
  Scene scene() const;
  bool IsBeingDestroyed() const { return destroying_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Transform;
  friend class SceneManager;
  friend class ObjectStore;
  friend void DestroyImmediate(Object*);
  friend void DontDestroyOnLoad(Object*);
  GameObject(const std::string& name, std::unique_ptr<Transform> transform);
  static GameObject* Adopt(std::unique_ptr<GameObject> object, Transform* parent);
  void AttachComponent(std::unique_ptr<Component> component);
  // Recomputes activeInHierarchy below this object and runs the lifecycle calls it implies.
  void PropagateActive(bool parentActive);
  void RemoveComponent(Component* component);

  std::unique_ptr<Transform> transformOwner_;
  Transform* transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  int sceneHandle_ = 0;
};

// Destroys at the end of the current frame (the engine's deferred destroy).
void Destroy(Object* object);
void Destroy(Object* object, float delay);
// Destroys now: OnDisable then OnDestroy on every component of the object and its children.
void DestroyImmediate(Object* object);
// Moves the object's root to the persistent scene, which no scene load unloads.
void DontDestroyOnLoad(Object* object);

namespace engine_detail {
const std::vector<Component*>& ComponentsInCreationOrder();
}

// First component of type T in the loaded scenes (persistent scene included), in creation order.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

#include "engine/core/Component.h"

template <class TTransform>
GameObject* GameObject::CreateWith(const std::string& name, Transform* parent) {
  static_assert(std::is_base_of_v<Transform, TTransform>);
  return Adopt(std::unique_ptr<GameObject>(new GameObject(name, std::make_unique<TTransform>())),
               parent);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  if constexpr (std::is_base_of_v<Transform, T>) {
    return dynamic_cast<T*>(transform_);
  } else {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> found;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* own = GetComponent<T>()) return own;
  for (Transform* child : transform_->children()) {
    if (auto* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) return found;
  for (T* own : GetComponents<T>()) found.push_back(own);
  for (Transform* child : transform_->children()) {
    for (T* t : child->gameObject()->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = transform_; t; t = t->parent()) {
    if (auto* found = t->gameObject()->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
  for (Component* c : engine_detail::ComponentsInCreationOrder()) {
    if (!c || c->gameObject()->IsBeingDestroyed()) continue;
    if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> found;
  for (Component* c : engine_detail::ComponentsInCreationOrder()) {
    if (!c || c->gameObject()->IsBeingDestroyed()) continue;
    if (!includeInactive && !c->gameObject()->activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) found.push_back(t);
  }
  return found;
}
