/*
 * Fills the advertising thresholds from stored JSON. Four reads pass a lower and upper bound, such
 * as 1 to 3600 for bannerRefreshDelay; adNotReadySendEventDelay passes none.
 */
#include "game/foundation/AdsParametres.h"

#include "engine/res/JsonFields.h"

void AdsParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "interstitialAppearsLevel", interstitialAppearsLevel, 0, 100000);
  JsonFields::Read(stored, "interstitialDelay", interstitialDelay, 0.f, 86400.f);
  JsonFields::Read(stored, "bannerAppearsLevel", bannerAppearsLevel, 0, 100000);
  JsonFields::Read(stored, "bannerRefreshDelay", bannerRefreshDelay, 1.f, 3600.f);
  JsonFields::Read(stored, "adNotReadySendEventDelay", adNotReadySendEventDelay);
}
