#pragma once
#include "engine/core/Component.h"

// A transition of the interface graphic on its object, driven by effectFactor from 1 (shown) to
// 0 (gone). The renderer has no dissolve, so the graphic fades by the factor instead.
class UITransitionEffect : public Component {
 public:
  float effectFactor = 1;

  void LateUpdate() override;
};
