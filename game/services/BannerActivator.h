#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

class GameController;

// Shows the banner when a level has loaded, once the player has finished the tutorial and has
// completed enough levels.
class BannerActivator : public Component {
 public:
  Ref<GameController> gameController;

  void TryToShowBanner();
  // The completed levels reach one less than the banner's level setting.
  bool IsLevelEnoughForBanner() const;

  void Start() override;

 private:
  ScopedConnection _levelLoaded;
};
