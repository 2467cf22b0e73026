#pragma once
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

// The metrics provider. It sends nothing yet; it raises its readiness flag once the player's
// record exists, which the level-start report waits for.
class YandexMetricaProvider : public Component {
 public:
  // False until the user table has loaded, then true for the rest of the run.
  static inline bool Activated = false;

  void Initialize();

 private:
  Routine ActivateWhenUserLoaded();
  static void EndOfRun();
};
