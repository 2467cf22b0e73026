#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/foundation/GamePoolObject.h"
#include "game/foundation/GamePoolSettings.h"

class GameObject;
class Transform;

// A named pool: the copies of its templates, each template under an id counted from 1.
class GamePool {
 public:
  // The pool's object is made under the given holder, named after the pool.
  GamePool(std::string name, Transform* holder);

  // The template's id: a fresh one with count inactive copies, or the one it already has.
  // -1 for a template that builds nothing.
  int AddObject(const Prefab& prefab, int count, GamePoolSettings settings);
  // A copy to hand out; an unknown id or template is logged and gives null.
  GameObject* GetObject(int objectId);
  GameObject* GetObject(const Prefab& prefab);
  // Destroys the copies of the id; an unknown id is logged.
  void RemoveObject(int objectId);
  // Removes every id and destroys the pool's object.
  void Clear();

  const std::string& name() const { return _name; }
  // "ObjectId 7 not found in pool FX"
  static std::string NotFound(int objectId, const std::string& poolName);

  std::map<int, std::shared_ptr<GamePoolObject>> GamePoolObjectDict;

 private:
  std::string _name;
  Ref<GameObject> _poolHolder;
  std::map<std::string, int> _templateIds;
  int _counter = 0;
};
