/*
 * Listens for loaded levels and asks the ads manager for the banner when the player qualifies. The
 * conditions are read afresh at each load, so progress made in this session counts from the next
 * level on.
 */
#include "game/services/BannerActivator.h"

#include "game/foundation/GameSettings.h"
#include "game/gameplay/GameController.h"
#include "game/persistence/UserDBManager.h"
#include "game/services/AdsManager.h"

void BannerActivator::Start() {
  if (!gameController) return;
  _levelLoaded = gameController->onLevelLoaded.Subscribe([this] { TryToShowBanner(); });
}

void BannerActivator::TryToShowBanner() {
  if (!UserDBManager::user) return;
  if (!IsLevelEnoughForBanner() || !UserDBManager::user->Current().isTutorialComplete) return;
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

bool BannerActivator::IsLevelEnoughForBanner() const {
  const auto settings = GameSettings::Instance();
  const int appearsLevel = settings ? settings->adsParametres.bannerAppearsLevel : 0;
  // With a setting of 3, two completed levels are enough (2 >= 2). Without settings the threshold
  // is -1, which a count of 0 already meets. The user must exist here, as TryToShowBanner makes
  // sure first.
  return UserDBManager::user->Current().levelCompleteCount.GetValue() >= appearsLevel - 1;
}
