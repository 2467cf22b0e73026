#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/foundation/GamePool.h"
#include "game/foundation/GamePoolSettings.h"

class GameObject;
class GamePoolHolder;

// Pools of ready-made copies of templates, by pool name. The pools live under one holder object,
// "GamePoolHolder", placed off screen; destroying it clears every pool.
class GamePoolManager {
 public:
  // Makes the holder on first use and the pool unless the name exists.
  static GamePool* CreatePool(const std::string& poolName);
  // The template's id in the pool (see GamePool::AddObject); -1 for an unknown pool.
  static int AddObject(const std::string& poolName, const Prefab& prefab, int count,
                       GamePoolSettings settings = {});
  // A copy to hand out, still inactive; unknown pools, ids and templates are logged.
  static GameObject* GetObject(const std::string& poolName, int objectId);
  static GameObject* GetObject(const std::string& poolName, const Prefab& prefab);
  // Switches the copy on and sends it OnPoolActivate.
  static void ActivateObject(GameObject* copy);
  // Parks a copy in its pool (OnPoolDeactivate now, switched off and free one frame later). An
  // object from no pool is destroyed when destroyIfNotPooled is set, and left alone otherwise.
  static void ReturnObject(GameObject* object, bool destroyIfNotPooled = false);
  static void RemoveObject(const std::string& poolName, int objectId);
  static void ClearPool(const std::string& poolName);
  static void ClearAllPools();

  // The host of the pools' delayed work; null before the first pool.
  static GamePoolHolder* Holder();

  static inline std::map<std::string, std::unique_ptr<GamePool>> GamePoolDict;

 private:
  static constexpr Vector3 _defaultPosition{-60, 0, 0};
  static inline Ref<GameObject> _poolHolder;
};
