/*
 * Routes calls by pool name to the GamePool that owns the copies, and handles activation and
 * return for copies of every pool. A pool must be created before templates are added to it. A copy
 * then goes through GetObject, ActivateObject and ReturnObject, where its tracker, not a pool
 * name, leads back to its owner. All state is static: the pool map and the handle of the holder
 * object.
 */
#include "game/foundation/GamePoolManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/foundation/GamePoolHolder.h"
#include "game/foundation/GamePoolObject.h"
#include "game/foundation/GamePoolTracker.h"
#include "game/foundation/IPoolMessageReceiver.h"

namespace {
// Does not log a missing pool, so each caller can word its own error or, like CreatePool, treat it
// as normal.
GamePool* Find(const std::string& poolName) {
  auto found = GamePoolManager::GamePoolDict.find(poolName);
  return found == GamePoolManager::GamePoolDict.end() ? nullptr : found->second.get();
}
}  // namespace

GamePool* GamePoolManager::CreatePool(const std::string& poolName) {
  // Checked before the name lookup, because a new pool needs the holder's transform as its parent.
  if (!_poolHolder) {
    _poolHolder = GameObject::Create("GamePoolHolder");
    _poolHolder->transform()->localPosition = _defaultPosition;
    _poolHolder->AddComponent<GamePoolHolder>();
  }
  if (GamePool* known = Find(poolName)) return known;
  auto pool = std::make_unique<GamePool>(poolName, _poolHolder->transform());
  // The map owns the pool; the returned pointer is borrowed and dies with ClearPool.
  GamePool* raw = pool.get();
  GamePoolDict.emplace(poolName, std::move(pool));
  return raw;
}

int GamePoolManager::AddObject(const std::string& poolName, const Prefab& prefab, int count,
                               GamePoolSettings settings) {
  GamePool* pool = Find(poolName);
  if (!pool) {
    Debug::LogError("Pool " + poolName + " not found for the template '" + prefab.name + "'");
    return -1;
  }
  return pool->AddObject(prefab, count, settings);
}

GameObject* GamePoolManager::GetObject(const std::string& poolName, int objectId) {
  GamePool* pool = Find(poolName);
  if (!pool) {
    Debug::LogError(GamePool::NotFound(objectId, poolName));
    return nullptr;
  }
  return pool->GetObject(objectId);
}

GameObject* GamePoolManager::GetObject(const std::string& poolName, const Prefab& prefab) {
  GamePool* pool = Find(poolName);
  if (!pool) {
    Debug::LogError("Object " + prefab.name + " not found in pool " + poolName);
    return nullptr;
  }
  return pool->GetObject(prefab);
}

void GamePoolManager::ActivateObject(GameObject* copy) {
  if (!copy) return;
  // Switched on before the hook, so receivers are not called while the copy itself is still off.
  copy->SetActive(true);
  SendPoolActivate(copy);
}

void GamePoolManager::ReturnObject(GameObject* object, bool destroyIfNotPooled) {
  if (!object) return;
  auto* tracker = object->GetComponent<GamePoolTracker>();
  // The lock fails once the template was removed from its pool, so such a copy is treated like one
  // that was never pooled. While held, it keeps the entry alive through the return handlers.
  auto owner = tracker ? tracker->GamePoolObject.lock() : nullptr;
  if (!owner) {
    if (destroyIfNotPooled) Destroy(object);
    return;
  }
  owner->ReturnObject(tracker);
}

void GamePoolManager::RemoveObject(const std::string& poolName, int objectId) {
  GamePool* pool = Find(poolName);
  if (!pool) {
    Debug::LogError(GamePool::NotFound(objectId, poolName) + " for remove");
    return;
  }
  pool->RemoveObject(objectId);
}

void GamePoolManager::ClearPool(const std::string& poolName) {
  auto found = GamePoolDict.find(poolName);
  if (found == GamePoolDict.end()) return;
  // Taken out first: clearing may run handlers that reach the manager again.
  std::unique_ptr<GamePool> pool = std::move(found->second);
  // The name may be a reference to this entry's own key, as when ClearAllPools calls, so it must
  // not be read after the erase.
  GamePoolDict.erase(found);
  pool->Clear();
}

void GamePoolManager::ClearAllPools() {
  while (!GamePoolDict.empty()) ClearPool(GamePoolDict.begin()->first);
}

GamePoolHolder* GamePoolManager::Holder() {
  return _poolHolder ? _poolHolder->GetComponent<GamePoolHolder>() : nullptr;
}
