#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/events/Event.h"

class DifferenceTrigger;
class DifferencesLevel;
class FindCircle;

// The found circles: two per difference, remade at every level load; a found pair gets one on
// each picture.
class FindCirclesPool : public Component {
 public:
  // Stored hidden, so that its copies start hidden.
  Prefab findCircleTemplate;
  int poolAmount = 0;
  Vector3 targetCircleScale = Vector3::one();

  const std::vector<Ref<FindCircle>>& Pool() const { return _pool; }

  void Init(DifferencesLevel* level);
  // The tapped side first.
  void OnDifferencesPairFounded(DifferenceTrigger* first, DifferenceTrigger* second);
  void OnForceAnimateTriggers(DifferenceTrigger* trigger);
  void UnsubscribeOnLevelTriggers();

 private:
  void HideCircles();
  FindCircle* CircleAt(int index) const;

  Ref<DifferencesLevel> _level;
  std::vector<Ref<FindCircle>> _pool;
  bool _isInited = false;
  std::vector<ScopedConnection> _triggerConnections;
  ScopedConnection _levelDestroyConnection;
};
