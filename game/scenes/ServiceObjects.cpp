/*
 * Fills a holder object with whichever service components the running game still lacks, so calling
 * it again while they exist adds nothing.
 */
#include "game/scenes/ServiceObjects.h"

#include "engine/core/GameObject.h"
#include "game/foundation/Timer.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsService.h"
#include "game/startup/AddressablesManager.h"
#include "game/startup/InternetConnectionChecker.h"

namespace {
template <class T>
T* AddUnlessPresent(GameObject* holder) {
  // Null means that one already exists, not that adding failed; callers use this to set up only a
  // component they have just created.
  if (FindObjectOfType<T>(true)) return nullptr;
  return holder->AddComponent<T>();
}
}  // namespace

namespace ServiceObjects {
void AddMissing(GameObject* holder) {
  AddUnlessPresent<AdsManager>(holder);
  // The level numbers and the ticker go only with a newly added service. One found elsewhere keeps
  // its own settings, and no ticker is added for it here.
  if (auto* analytics = AddUnlessPresent<Analytics::AnalyticsService>(holder)) {
    analytics->apsflyerSendEventLvlNumbers = {10, 20, 30, 40, 50, 60};
    // The service's connectivity probe runs on this ticker, which lives as long as it.
    AddUnlessPresent<Timer>(holder);
  }
  AddUnlessPresent<AddressablesManager>(holder);
  AddUnlessPresent<InternetConnectionChecker>(holder);
}
}  // namespace ServiceObjects
