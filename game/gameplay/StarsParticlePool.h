#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class DifferenceTrigger;
class DifferencesLevel;
class DifferencesUI;
class RectTransform;
class StarsParticle;

// Sends a star from every found pair to the checkmark it opens. The stars are made once and
// reused; leaving a level lands every star still in flight at once.
class StarsParticlePool : public Component {
 public:
  Ref<DifferencesUI> differencesUI;
  Prefab starsParticleTemplate;
  int poolAmount = 0;
  bool useOrbitalStars = false;
  Ref<RectTransform> pointB;
  float orbitRadius = 10;

  const std::vector<Ref<StarsParticle>>& Pool() const { return _pool; }

  void Init(DifferencesLevel* level);
  void OnDifferencesPairFounded(DifferenceTrigger* first, DifferenceTrigger* second);
  void UnsubscribeOnLevelTriggers();

 private:
  void FlushStars();

  Ref<DifferencesLevel> _level;
  std::vector<Ref<StarsParticle>> _pool;
  std::vector<ScopedConnection> _triggerConnections;
  ScopedConnection _levelDestroyConnection;
  bool _isInited = false;
};
