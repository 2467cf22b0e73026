/*
 * Builds the object tree, passes active changes down it and tears subtrees apart. ObjectStore owns
 * the objects, each object owns its components and transform, and parents and scene root lists
 * hold plain pointers that must be unlinked before an object is freed. Whether an object is active
 * in the hierarchy is cached, and PropagateActive keeps it true to the parent's state and the
 * object's own switch. Destroy only queues; DestroyImmediate runs the closing hooks and frees.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"

GameObject::GameObject(const std::string& objectName, std::unique_ptr<Transform> transform)
    : transformOwner_(std::move(transform)), transform_(transformOwner_.get()) {
  name = objectName;
  transform_->name = objectName;
  transform_->gameObject_ = this;
}

GameObject::~GameObject() {
  // Components go first, newest first, while the transform they may read still exists.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return CreateWith<Transform>(name, parent);
}

GameObject* GameObject::Adopt(std::unique_ptr<GameObject> object, Transform* parent) {
  GameObject* raw = object.get();
  // The store takes ownership; the raw pointer stays good because only the owning pointer moves,
  // not the object.
  ObjectStore::Add(std::move(object));
  if (parent) {
    raw->sceneHandle_ = parent->gameObject()->sceneHandle_;
    parent->children_.push_back(raw->transform_);
    raw->transform_->parent_ = parent;
    // Components attached under an inactive parent therefore wait for PropagateActive to wake
    // them.
    raw->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
  } else {
    raw->sceneHandle_ = SceneManager::GetActiveScene().handle;
    SceneManager::RootsOf(raw->sceneHandle_).push_back(raw);
    raw->activeInHierarchy_ = true;
  }
  return raw;
}

Scene GameObject::scene() const { return Scene{sceneHandle_}; }

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  // Registered before Activate, so the store already knows the component when its Awake and
  // OnEnable run.
  ObjectStore::Register(raw);
  if (activeInHierarchy_ && !destroying_) raw->Activate();
}

void GameObject::RemoveComponent(Component* component) {
  // Unregistered first, because the erase below frees the component.
  ObjectStore::Unregister(component);
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const auto& c) { return c.get() == component; });
  if (it != components_.end()) components_.erase(it);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value || destroying_) return;
  activeSelf_ = value;
  Transform* parent = transform_->parent();
  // A root has no parent to hold it back, so it counts as having an active one.
  PropagateActive(parent ? parent->gameObject()->activeInHierarchy_ : true);
}

void GameObject::PropagateActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // A child switched off by itself stays inactive whatever its parent does, so the walk ends there
  // and its subtree gets no callbacks.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Ref<GameObject> self(this);
  // Callbacks may add or remove components and children: walk copies, re-check liveness.
  std::vector<Ref<Component>> comps;
  comps.reserve(components_.size());
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& c : comps) {
    // If a callback flips the object back, the nested call has already dealt with the components,
    // so this outer walk skips the rest.
    if (!c || !self || activeInHierarchy_ != now) continue;
    if (now) {
      c->Activate();
    } else {
      c->Deactivate();
    }
  }
  if (!self) return;
  std::vector<Ref<GameObject>> kids;
  for (Transform* t : transform_->children()) kids.emplace_back(t->gameObject());
  for (auto& k : kids) {
    // Children moved elsewhere by a callback are skipped. The current state is passed, not the one
    // this call began with, so a flip made by a callback is respected.
    if (k && self && k->transform_->parent() == transform_) k->PropagateActive(activeInHierarchy_);
  }
}

namespace {
void CollectPreOrder(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* child : go->transform()->children()) CollectPreOrder(child->gameObject(), out);
}
}  // namespace

void DestroyImmediate(Object* object) {
  if (!object) return;
  if (auto* component = dynamic_cast<Component*>(object)) {
    if (component->destroying_) return;
    GameObject* go = component->gameObject();
    // Set before the hooks run, so a nested destroy returns early and Activate refuses the
    // component.
    component->destroying_ = true;
    component->StopAllCoroutines();
    if (component->onEnableCalled_) {
      component->onEnableCalled_ = false;
      component->OnDisable();
    }
    // A component whose Awake never ran gets no OnDestroy either.
    if (component->awoken_) component->OnDestroy();
    go->RemoveComponent(component);
    return;
  }
  auto* go = dynamic_cast<GameObject*>(object);
  if (!go) {
    Debug::LogError("DestroyImmediate: only scene objects and components can be destroyed");
    return;
  }
  if (go->destroying_) return;
  std::vector<GameObject*> subtree;
  CollectPreOrder(go, subtree);
  // The whole subtree is marked before any hook runs, so a hook that destroys or switches an
  // object inside it does nothing.
  for (GameObject* g : subtree) g->destroying_ = true;
  // Every OnDisable in the subtree comes before the first OnDestroy, so components can still find
  // each other while switching off.
  for (GameObject* g : subtree) {
    for (auto& c : g->components_) {
      c->destroying_ = true;
      c->StopAllCoroutines();
      if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
      }
    }
  }
  for (GameObject* g : subtree) {
    // Walked by index because OnDestroy may attach a component and grow the list. A late arrival
    // is never awoken here, so it gets no OnDestroy.
    for (size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      if (c->awoken_) c->OnDestroy();
    }
  }
  // Unlink from the hierarchy, then free children before parents.
  if (Transform* parent = go->transform()->parent()) {
    std::erase(parent->children_, go->transform());
  } else {
    std::erase(SceneManager::RootsOf(go->sceneHandle_), go);
  }
  // Reverse pre-order puts children first: A with children B and C is listed A, B, C and freed C,
  // B, A.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    for (auto& c : (*it)->components_) ObjectStore::Unregister(c.get());
    (*it)->transform_->children_.clear();
    ObjectStore::Take(*it).reset();
  }
}

void Destroy(Object* object) { Destroy(object, 0); }

void Destroy(Object* object, float delay) {
  if (!object) return;
  // A zero delay is still queued, as due now, so the caller's pointer is not freed inside this
  // call.
  const double at = Time::TimeAsDouble() + delay;
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    ObjectStore::QueueDestroy(go, at);
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    ObjectStore::QueueDestroy(c, at);
  } else {
    Debug::LogError("Destroy: only scene objects and components can be destroyed");
  }
}

void DontDestroyOnLoad(Object* object) {
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
  if (!go) return;
  // The whole tree moves with its root, since scenes list only roots; passing a child or a
  // component keeps everything around it too.
  Transform* root = go->transform()->root();
  GameObject* rootObject = root->gameObject();
  const int persistent = SceneManager::PersistentScene().handle;
  // An object that is already persistent keeps its place among the roots.
  if (rootObject->sceneHandle_ == persistent) return;
  std::erase(SceneManager::RootsOf(rootObject->sceneHandle_), rootObject);
  SceneManager::RootsOf(persistent).push_back(rootObject);
  std::vector<GameObject*> subtree;
  CollectPreOrder(rootObject, subtree);
  for (GameObject* g : subtree) g->sceneHandle_ = persistent;
}
