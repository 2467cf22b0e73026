#pragma once
#include "engine/core/Component.h"

// Sits on the pools' holder object and hosts their delayed work; when it goes, every pool goes.
class GamePoolHolder : public Component {
 public:
  void OnDestroy() override;
};
