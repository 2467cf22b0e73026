#pragma once
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/meta/VfxObject.h"

// A pool of particle effects copied from its templates. Callers only take an effect, place or
// shape it and play it: a played effect comes back by itself once it is complete. The pool grows
// by _capacity effects whenever none is idle.
class VFXPool : public Component {
 public:
  // Effects made per growth step.
  int _capacity = 5;
  // Each growth step copies templates picked at random.
  std::vector<Prefab> _templates;
  // Parents of effects in use and of idle ones; the pool's own transform when unset.
  Ref<Transform> _popParent;
  Ref<Transform> _pushParent;
  bool IsInitialized = false;

  virtual void ScaleUpPool();
  virtual void Initialize();
  // Under popParent when given, otherwise under _popParent; null when no template makes one.
  virtual VfxObject* Pop(Transform* popParent = nullptr);
  // Idle again: inactive, under _pushParent at its position. An effect already idle stays queued
  // once.
  virtual void Push(VfxObject* obj);

  int allCount() const { return static_cast<int>(_allObjects.size()); }
  int idleCount() const { return static_cast<int>(_pooledObjects.size()); }

 private:
  std::deque<Ref<VfxObject>> _pooledObjects;
  std::vector<Ref<VfxObject>> _allObjects;
};
