#pragma once
#include <memory>
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/foundation/GamePoolSettings.h"

class GameObject;
class GamePoolTracker;

// The copies of one template in a pool, handed out round robin.
class GamePoolObject : public std::enable_shared_from_this<GamePoolObject> {
 public:
  GamePoolObject(Prefab prefab, GamePoolSettings settings, Ref<GameObject> poolHolder,
                 int objectId);

  // Makes inactive copies under the pool's object.
  void AddCopies(int count);
  // The next free copy after the last one handed out, marked busy; a new copy when all are busy.
  // Null when the template builds nothing.
  GameObject* GetObject();
  // Parks the copy under the pool's object and frees it one frame later.
  void ReturnObject(GamePoolTracker* tracker);
  // The second half of a return, one frame after it.
  void Release(GamePoolTracker* tracker);
  // Destroys every copy; the busy ones hear that they were returned first.
  void Clear();

  const Prefab& prefab() const { return _prefab; }
  int objectId() const { return _objectId; }

  std::vector<Ref<GamePoolTracker>> GamePoolTrackerList;

 private:
  GamePoolTracker* AddCopy();

  Prefab _prefab;
  GamePoolSettings _settings;
  Ref<GameObject> _poolHolder;
  int _lastIndex = -1;
  int _objectId;
};
