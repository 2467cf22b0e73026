/*
 * Keeps two maps in step: template name to id, and id to the GamePoolObject that makes and holds
 * the copies. AddObject fills both and RemoveObject empties both. A lookup by template turns the
 * name into an id, then goes through the lookup by id.
 */
#include "game/foundation/GamePool.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

// _name is declared before _poolHolder and so is filled first; the parameter has been moved from
// by the time the object is created.
GamePool::GamePool(std::string name, Transform* holder)
    : _name(std::move(name)), _poolHolder(GameObject::Create(_name, holder)) {}

int GamePool::AddObject(const Prefab& prefab, int count, GamePoolSettings settings) {
  if (!prefab) {
    Debug::LogError("GamePool " + _name + ": the template '" + prefab.name + "' builds nothing");
    return -1;
  }
  // Templates are told apart by name alone: a second call with a known name returns the old id and
  // ignores its count and settings.
  if (auto known = _templateIds.find(prefab.name); known != _templateIds.end()) {
    return known->second;
  }
  // Ids are not reused after a removal, so a stale id fails the lookup instead of reaching another
  // template.
  const int id = ++_counter;
  auto object = std::make_shared<GamePoolObject>(prefab, settings, _poolHolder, id);
  object->AddCopies(count);
  GamePoolObjectDict.emplace(id, std::move(object));
  _templateIds.emplace(prefab.name, id);
  return id;
}

std::string GamePool::NotFound(int objectId, const std::string& poolName) {
  return "ObjectId " + std::to_string(objectId) + " not found in pool " + poolName;
}

GameObject* GamePool::GetObject(int objectId) {
  auto found = GamePoolObjectDict.find(objectId);
  if (found == GamePoolObjectDict.end()) {
    Debug::LogError(NotFound(objectId, _name));
    return nullptr;
  }
  return found->second->GetObject();
}

GameObject* GamePool::GetObject(const Prefab& prefab) {
  auto known = _templateIds.find(prefab.name);
  if (known == _templateIds.end()) {
    Debug::LogError("Object " + prefab.name + " not found in pool " + _name);
    return nullptr;
  }
  return GetObject(known->second);
}

void GamePool::RemoveObject(int objectId) {
  auto found = GamePoolObjectDict.find(objectId);
  if (found == GamePoolObjectDict.end()) {
    Debug::LogError(NotFound(objectId, _name) + " for remove");
    return;
  }
  found->second->Clear();
  // The name is read from the entry, so this must come before the entry is erased.
  _templateIds.erase(found->second->prefab().name);
  GamePoolObjectDict.erase(found);
}

void GamePool::Clear() {
  while (!GamePoolObjectDict.empty()) RemoveObject(GamePoolObjectDict.begin()->first);
  if (_poolHolder) Destroy(_poolHolder.get());
}
