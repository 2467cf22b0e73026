/*
 * Effects circulate between an idle queue and the scene. Pop takes the front one, the longest
 * idle, and its completion callback leads to Push, which switches it off and appends it at the
 * back. The first Pop initializes the pool if nobody has done so before.
 */
#include "game/meta/VFXPool.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void VFXPool::Initialize() {
  _pooledObjects.clear();
  _allObjects.clear();
  // Both parents must be settled before ScaleUpPool, which creates the copies under _pushParent.
  if (!_popParent) _popParent = transform();
  if (!_pushParent) _pushParent = transform();
  ScaleUpPool();
  IsInitialized = true;
}

void VFXPool::ScaleUpPool() {
  if (_templates.empty()) {
    Debug::LogError("VFXPool '" + gameObject()->name + "' has no effect templates");
    return;
  }
  for (int i = 0; i < _capacity; ++i) {
    const Prefab& chosen = _templates[Random::Range(0, static_cast<int>(_templates.size()))];
    GameObject* copy = Instantiate(chosen, _pushParent.get());
    auto* effect = copy ? copy->GetComponent<VfxObject>() : nullptr;
    if (!effect) {
      Debug::LogError("VFXPool: the template '" + chosen.name + "' makes no VfxObject");
      if (copy) Destroy(copy);
      continue;
    }
    // The reference is tested because an effect may complete after its pool is gone.
    effect->_onComplete = [self = Ref<VFXPool>(this)](VfxObject* done) {
      if (self) self->Push(done);
    };
    _allObjects.emplace_back(effect);
    Push(effect);
  }
}

VfxObject* VFXPool::Pop(Transform* popParent) {
  if (!IsInitialized) Initialize();
  // Effects destroyed elsewhere leave empty references; dropping them first means that front()
  // below is a live effect.
  std::erase_if(_pooledObjects, [](const Ref<VfxObject>& idle) { return !idle; });
  if (_pooledObjects.empty()) ScaleUpPool();
  // Growing can add nothing, for example without templates.
  if (_pooledObjects.empty()) return nullptr;
  VfxObject* effect = _pooledObjects.front().get();
  _pooledObjects.pop_front();
  effect->Activate();
  effect->SetParent(popParent ? popParent : _popParent.get());
  return effect;
}

void VFXPool::Push(VfxObject* obj) {
  if (!obj) return;
  obj->Deactivate();
  obj->SetParent(_pushParent.get());
  if (_pushParent) obj->SetPosition(_pushParent->position());
  const bool queued = std::any_of(_pooledObjects.begin(), _pooledObjects.end(),
                                  [obj](const Ref<VfxObject>& idle) { return idle == obj; });
  if (!queued) _pooledObjects.emplace_back(obj);
}
