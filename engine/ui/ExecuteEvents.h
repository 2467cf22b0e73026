#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Delivery of an event to the components that handle it (Handler is one of the interfaces of
// EventSystemHandlers.h). Only enabled components on active objects receive events.
namespace ExecuteEvents {
template <class Handler>
bool CanHandle(const GameObject* go) {
  if (!go || !go->activeInHierarchy()) return false;
  for (const auto& c : go->components()) {
    if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
  }
  return false;
}

// The first object from start up its parents that handles the event, or null.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
  for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent()) {
    if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
  }
  return nullptr;
}

// Calls call(handler) on each handling component of target; true when there was one.
template <class Handler, class Call>
bool Execute(GameObject* target, Call call) {
  if (!CanHandle<Handler>(target)) return false;
  // A handler may add or destroy components; the list is taken before the first call.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : target->components()) {
    if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) receivers.emplace_back(c.get());
  }
  for (const auto& r : receivers) {
    if (r && r->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(r.get()));
  }
  return true;
}

// Executes on the first object up from start that handles the event; returns that object.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
  GameObject* target = GetEventHandler<Handler>(start);
  if (target) Execute<Handler>(target, call);
  return target;
}
}  // namespace ExecuteEvents
