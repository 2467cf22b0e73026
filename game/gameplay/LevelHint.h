#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DifferencesLevel;

// The hint of the level in play. Hints are not shown yet: the requests are only counted.
class LevelHint : public Component {
 public:
  void Init(DifferencesLevel* level);
  void TryActivateHint() { ++_requests; }
  void UnzoomAndActivateHint() { ++_requests; }
  int Requests() const { return _requests; }

 private:
  Ref<DifferencesLevel> _level;
  int _requests = 0;
};
