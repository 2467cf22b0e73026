#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class DifferencesLevel;
class Life;

// The lives row: one icon per life, its own count of the lives left in the level, and the loss
// when the last one goes.
class UITimer : public Component {
 public:
  // Lives go out from the front of the list.
  std::vector<Ref<Life>> lifes;

  void Init(DifferencesLevel* level);
  void OnTakeLife() { TakeLife(); }
  void OnAddLife() { AddLife(); }
  void UnsubscribeFromLevel();
  void ControlLifesVision(bool value);
  void AnimateLifes();

  int LifeCount() const { return _lifeCount; }

 private:
  void TakeLife();
  void AddLife();

  int _lifeCount = 0;
  Ref<DifferencesLevel> _level;
  bool _isInited = false;
  ScopedConnection _takeLifeConnection;
  ScopedConnection _addLifeConnection;
  ScopedConnection _levelDestroyConnection;
};
