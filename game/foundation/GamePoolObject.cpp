/*
 * Hands out the copies of one template and takes them back in two steps. GetObject marks a free
 * copy busy, ReturnObject parks it and notifies its receivers, and Release, run by a coroutine on
 * the holder a frame later, frees or destroys it. The tracker on each copy carries the busy flag
 * and a weak link back here, so the object must be owned by a shared_ptr before copies are added.
 */
#include "game/foundation/GamePoolObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/foundation/GamePoolHolder.h"
#include "game/foundation/GamePoolManager.h"
#include "game/foundation/GamePoolTracker.h"
#include "game/foundation/IPoolMessageReceiver.h"

namespace {
// Both the copy and its template's entry may vanish during the wait, so each is checked again. The
// handle is taken by value because the coroutine outlives the caller's arguments.
Routine ReleaseNextFrame(Ref<GamePoolTracker> tracker) {
  co_await WaitFrame{};
  if (!tracker) co_return;
  if (auto owner = tracker->GamePoolObject.lock()) owner->Release(tracker.get());
}
}  // namespace

GamePoolObject::GamePoolObject(Prefab prefab, GamePoolSettings settings, Ref<GameObject> poolHolder,
                               int objectId)
    : _prefab(std::move(prefab)),
      _settings(settings),
      _poolHolder(std::move(poolHolder)),
      _objectId(objectId) {}

void GamePoolObject::AddCopies(int count) {
  for (int i = 0; i < count; ++i) {
    // A template that built nothing once is not tried again for the rest of the count.
    if (!AddCopy()) return;
  }
}

GamePoolTracker* GamePoolObject::AddCopy() {
  GameObject* copy = Instantiate(_prefab, _poolHolder ? _poolHolder->transform() : nullptr);
  if (!copy) return nullptr;
  copy->name = _prefab.name;
  copy->transform()->name = _prefab.name;
  copy->SetActive(false);
  auto* tracker = copy->AddComponent<GamePoolTracker>();
  // This link is what lets ReturnObject find the owner from the bare copy.
  tracker->GamePoolObject = weak_from_this();
  GamePoolTrackerList.emplace_back(tracker);
  return tracker;
}

GameObject* GamePoolObject::GetObject() {
  // Copies handed out can be destroyed by their users; they no longer count.
  std::erase_if(GamePoolTrackerList, [](const Ref<GamePoolTracker>& t) { return !t; });
  const int count = static_cast<int>(GamePoolTrackerList.size());
  for (int step = 1; step <= count; ++step) {
    // The search starts after the last copy handed out and wraps round: with 3 copies and
    // _lastIndex 1 it tries 2, 0, 1. The modulo also brings back an index left too high by removed
    // copies, and the initial -1 starts at 0.
    const int index = (_lastIndex + step) % count;
    GamePoolTracker* tracker = GamePoolTrackerList[index].get();
    if (!tracker->IsBusy) {
      tracker->IsBusy = true;
      _lastIndex = index;
      return tracker->gameObject();
    }
  }
  GamePoolTracker* added = AddCopy();
  if (!added) return nullptr;
  added->IsBusy = true;
  // AddCopy appended at the old size: with 3 busy copies the new one sits at index 3, and the next
  // search starts at (3 + 1) % 4 = 0.
  _lastIndex = count;
  return added->gameObject();
}

void GamePoolObject::ReturnObject(GamePoolTracker* tracker) {
  GameObject* copy = tracker->gameObject();
  copy->transform()->SetParent(_poolHolder ? _poolHolder->transform() : nullptr, false);
  copy->transform()->localPosition = Vector3::zero();
  // The copy stays busy until Release, so GetObject cannot hand it out again in the meantime.
  SendPoolDeactivate(copy);
  if (GamePoolHolder* host = GamePoolManager::Holder()) {
    host->StartCoroutine(ReleaseNextFrame(Ref<GamePoolTracker>(tracker)));
  }
}

void GamePoolObject::Release(GamePoolTracker* tracker) {
  // The size counts busy copies too. With averageCount 2, a copy returned while the list holds 3
  // is destroyed, and one returned while it holds 2 is kept.
  if (_settings.isUseAverageCount &&
      static_cast<int>(GamePoolTrackerList.size()) > _settings.averageCount) {
    std::erase_if(GamePoolTrackerList,
                  [tracker](const Ref<GamePoolTracker>& t) { return t.get() == tracker; });
    Destroy(tracker->gameObject());
    return;
  }
  tracker->IsBusy = false;
  tracker->gameObject()->SetActive(false);
}

void GamePoolObject::Clear() {
  // The list is emptied first, so handlers that call back in do not change the vector being
  // walked.
  auto trackers = std::move(GamePoolTrackerList);
  GamePoolTrackerList.clear();
  for (const auto& tracker : trackers) {
    if (!tracker) continue;
    GameObject* copy = tracker->gameObject();
    // Copies that die with the holder are already past their OnDisable; they hear nothing more.
    if (tracker->IsBusy && !copy->IsBeingDestroyed()) SendPoolDeactivate(copy);
    Destroy(copy);
  }
}
