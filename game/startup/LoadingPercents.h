#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/foundation/ProgressBar.h"

// The load screen's progress bar: it follows the load of the game scene, shifted by `offset`.
class LoadingPercents : public Component {
 public:
  Ref<Code::UI::ProgressBar> progressBar;
  float offset = 0;

  void Update() override;
};
