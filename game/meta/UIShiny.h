#pragma once
#include "engine/core/Component.h"

// A shine that sweeps across the interface graphic on its object as effectFactor runs from 0 to
// 1. The factor is the effect's whole state; the renderer does not draw the sweep yet.
class UIShiny : public Component {
 public:
  float effectFactor = 0;
};
