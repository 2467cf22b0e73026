/*
 * Rebuilds the circles and the trigger subscriptions for each level, then lets the level's events
 * drive them. A found pair takes two slots worked out from the level's found count, and a replay
 * request looks circles up by trigger index. When the level is destroyed, the circles come back
 * under the pool and the subscriptions end.
 */
#include "game/gameplay/FindCirclesPool.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/FindCircle.h"
#include "game/gameplay/GameController.h"

void FindCirclesPool::Init(DifferencesLevel* level) {
  _level = level;
  if (!_isInited) {
    if (auto* controller = GameController::Instance()) {
      _levelDestroyConnection =
          controller->onLevelDestroy.Subscribe([this] { UnsubscribeOnLevelTriggers(); });
    }
    _isInited = true;
  }
  HideCircles();

  // One circle for each side of a pair: 5 differences make 10 circles.
  poolAmount = 2 * level->totalDifferences;
  for (const auto& circle : _pool) {
    if (circle) Destroy(circle->gameObject());
  }
  _pool.clear();
  for (int i = 0; i < poolAmount; ++i) {
    GameObject* copy = Instantiate(findCircleTemplate, transform());
    auto* circle = copy ? copy->GetComponent<FindCircle>() : nullptr;
    if (!circle) {
      Debug::LogError("The found circle template makes no circle");
      break;
    }
    copy->name = Format("Find Circle [{0}]", i);
    _pool.emplace_back(circle);
  }

  // Connections to the previous level's triggers are dropped before the new ones are added, so the
  // handlers answer to the current level alone.
  _triggerConnections.clear();
  for (DifferenceTrigger* trigger : level->DifferenceTriggers()) {
    _triggerConnections.push_back(trigger->onPairFounded.Subscribe(
        [this](DifferenceTrigger* first, DifferenceTrigger* second) {
          OnDifferencesPairFounded(first, second);
        }));
    _triggerConnections.push_back(trigger->onForceAnimate.Subscribe(
        [this](DifferenceTrigger* t) { OnForceAnimateTriggers(t); }));
  }
}

void FindCirclesPool::OnDifferencesPairFounded(DifferenceTrigger* first,
                                               DifferenceTrigger* second) {
  if (!_level) return;
  // The count must already include this pair. The third pair has n = 3 and takes slots 4 (upper)
  // and 5 (lower); the first takes 0 and 1.
  const int n = _level->FoundedDifferences();
  const auto settings = GameSettings::Instance();
  const float hardScale = settings ? settings->hardLevelsParametres.hardLevelsCircleScale
                                   : HardLevelsParametres{}.hardLevelsCircleScale;
  const float c = _level->IsHardLvl() ? hardScale : 1.f;
  targetCircleScale = {c, c, c};
  const Vector3 a = first->CenterPosition();
  const Vector3 b = second->CenterPosition();
  // On equal heights the second side counts as both the higher and the lower one.
  DifferenceTrigger* upper = a.y > b.y ? first : second;
  DifferenceTrigger* lower = a.y < b.y ? first : second;
  if (FindCircle* circle = CircleAt(2 * n - 2)) {
    circle->Activate(upper->CenterPosition(), _level->UpCirclesParent(), upper->Index(),
                     targetCircleScale);
  }
  if (FindCircle* circle = CircleAt(2 * n - 1)) {
    circle->Activate(lower->CenterPosition(), _level->DownCirclesParent(), lower->Index(),
                     targetCircleScale);
  }
}

void FindCirclesPool::OnForceAnimateTriggers(DifferenceTrigger* trigger) {
  for (const auto& circle : _pool) {
    // Matched by index, not by slot, since slots follow the order in which pairs were found.
    if (circle && circle->index == trigger->Index()) circle->ForceAnimate();
  }
}

void FindCirclesPool::UnsubscribeOnLevelTriggers() {
  // Takes the circles out of the level's parents while the level still exists.
  HideCircles();
  _triggerConnections.clear();
}

void FindCirclesPool::HideCircles() {
  targetCircleScale = Vector3::one();
  for (const auto& circle : _pool) {
    if (circle) circle->Deactivate(transform(), targetCircleScale);
  }
}

FindCircle* FindCirclesPool::CircleAt(int index) const {
  // A count of 0 asks for slots -2 and -1, and a pool cut short by a bad template lacks the last
  // ones; both cases give null.
  if (index < 0 || index >= static_cast<int>(_pool.size())) return nullptr;
  return _pool[static_cast<size_t>(index)].get();
}
