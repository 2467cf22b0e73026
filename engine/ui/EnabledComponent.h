#pragma once
#include "engine/core/GameObject.h"

// The first component of type T on the object that is enabled on an active object, found
// without building a list (these lookups run for every element a walk over the tree visits).
template <class T>
T* EnabledComponent(const GameObject* go) {
  if (!go) return nullptr;
  for (const auto& c : go->components()) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->isActiveAndEnabled()) return t;
  }
  return nullptr;
}
