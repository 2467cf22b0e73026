#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DifferencesLevel;

// An idle countdown on the first levels. It shows nothing and nothing waits for it: hints come
// from the button only.
class AutoHints : public Component {
 public:
  void Init(DifferencesLevel* level);
  bool IsCounting() const { return _timeLeft > 0; }

  void Update() override;

 private:
  Ref<DifferencesLevel> _level;
  float _timeLeft = 0;
};
