#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class DifferencesLevel;

// The lives row: its count of the lives left in the level, and the loss when the last one goes.
// The life icons are not drawn yet.
class UITimer : public Component {
 public:
  void Init(DifferencesLevel* level);
  void OnTakeLife() { TakeLife(); }
  void OnAddLife() { AddLife(); }
  void UnsubscribeFromLevel();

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
