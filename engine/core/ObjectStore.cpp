/*
 * Holds the scene objects and drives their components through the frame. The state sits in one
 * static StoreState: a map that owns the objects, a creation-order list of components, and queues
 * for Start calls and destroys. A component that leaves the list has its slot set to null, so a
 * running index loop keeps its place, and RunPendingDestroys later closes the gaps. Both queues
 * hold weak handles, so a target that dies while waiting is skipped.
 */
#include "engine/core/ObjectStore.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace {
struct StoreState {
  std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects;
  std::vector<Component*> components;
  size_t holes = 0;
  std::vector<Ref<Component>> startQueue;
  struct PendingDestroy {
    Ref<Object> target;
    double atTime;
  };
  std::vector<PendingDestroy> destroyQueue;
};
StoreState& S() {
  static StoreState state;
  return state;
}

// Slides live entries down in place, keeping their order, then rewrites the stored indices,
// because Unregister finds its slot by them. With [A, null, B], B moves from 2 to 1. Running this
// inside an index loop would make the loop skip entries.
void Compact() {
  auto& s = S();
  if (s.holes == 0) return;
  size_t out = 0;
  for (Component* c : s.components) {
    if (c) s.components[out++] = c;
  }
  s.components.resize(out);
  s.holes = 0;
  for (size_t i = 0; i < s.components.size(); ++i) {
    engine_detail::SetRegistryIndex(s.components[i], i);
  }
}
}  // namespace

namespace engine_detail {
const std::vector<Component*>& ComponentsInCreationOrder() { return S().components; }
}  // namespace engine_detail

void ObjectStore::Add(std::unique_ptr<GameObject> object) {
  GameObject* raw = object.get();
  S().objects.emplace(raw, std::move(object));
}

// Hands ownership to the caller; null when the object is not in the map, as on a second call.
std::unique_ptr<GameObject> ObjectStore::Take(GameObject* object) {
  auto it = S().objects.find(object);
  if (it == S().objects.end()) return nullptr;
  auto owned = std::move(it->second);
  S().objects.erase(it);
  return owned;
}

void ObjectStore::Register(Component* component) {
  engine_detail::SetRegistryIndex(component, S().components.size());
  S().components.push_back(component);
}

void ObjectStore::Unregister(Component* component) {
  auto& s = S();
  size_t i = engine_detail::RegistryIndex(component);
  // The slot must still hold this component, so a repeated call does not count a hole twice.
  if (i < s.components.size() && s.components[i] == component) {
    s.components[i] = nullptr;
    ++s.holes;
  }
}

const std::vector<Component*>& ObjectStore::Components() { return S().components; }

void ObjectStore::QueueStart(Component* component) { S().startQueue.emplace_back(component); }

void ObjectStore::RunPendingStarts() {
  // Only those queued before this stage; components enabled by a Start wait for the next frame.
  auto queue = std::move(S().startQueue);
  S().startQueue.clear();
  for (auto& ref : queue) {
    if (Component* c = ref.get()) engine_detail::RunStart(c);
  }
}

void ObjectStore::UpdateAll() {
  auto& list = S().components;
  // The size is read again on each turn, so a component registered during an Update is reached in
  // this same pass if ReadyForUpdate accepts it.
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (c && engine_detail::ReadyForUpdate(c)) c->Update();
  }
}

void ObjectStore::LateUpdateAll() {
  auto& list = S().components;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (c && engine_detail::ReadyForUpdate(c)) c->LateUpdate();
  }
}

void ObjectStore::SendApplicationPause(bool paused) {
  auto& list = S().components;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
  }
}

void ObjectStore::SendApplicationFocus(bool hasFocus) {
  auto& list = S().components;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (c && c->isActiveAndEnabled()) c->OnApplicationFocus(hasFocus);
  }
}

void ObjectStore::QueueDestroy(GameObject* object, double atTime) {
  S().destroyQueue.push_back({Ref<Object>(object), atTime});
}

void ObjectStore::QueueDestroy(Component* component, double atTime) {
  S().destroyQueue.push_back({Ref<Object>(component), atTime});
}

void ObjectStore::RunPendingDestroys() {
  auto& queue = S().destroyQueue;
  const double now = Time::TimeAsDouble();
  // Destroy callbacks may queue more destroys; those wait for the next frame.
  auto due = std::move(queue);
  queue.clear();
  for (auto& pending : due) {
    // An entry not yet due goes back with its time unchanged; a due one whose target has died is
    // dropped.
    if (!Time::Reached(now, pending.atTime)) {
      queue.push_back(std::move(pending));
    } else if (Object* target = pending.target.get()) {
      DestroyImmediate(target);
    }
  }
  Compact();
}

size_t ObjectStore::ObjectCount() { return S().objects.size(); }

void ObjectStore::DestroyAll() {
  std::vector<GameObject*> roots;
  for (auto& [raw, owned] : S().objects) {
    if (!raw->transform()->parent()) roots.push_back(raw);
  }
  // The map has no defined order, so roots are sorted by id, which grows with creation, to keep
  // teardown order repeatable.
  std::sort(roots.begin(), roots.end(),
            [](GameObject* a, GameObject* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  // Destroying one root may run code that destroys another, so each is held weakly and checked
  // first.
  std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
  for (auto& r : refs) {
    if (r) DestroyImmediate(r.get());
  }
  S().objects.clear();
  S().startQueue.clear();
  S().destroyQueue.clear();
  S().components.clear();
  S().holes = 0;
}
