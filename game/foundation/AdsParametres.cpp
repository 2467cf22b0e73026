#include "game/foundation/AdsParametres.h"

#include "engine/res/JsonFields.h"

void AdsParametres::Deserialize(const nlohmann::json& stored) {
  JsonFields::Read(stored, "interstitialAppearsLevel", interstitialAppearsLevel);
  JsonFields::Read(stored, "interstitialDelay", interstitialDelay);
  JsonFields::Read(stored, "bannerAppearsLevel", bannerAppearsLevel);
  JsonFields::Read(stored, "bannerRefreshDelay", bannerRefreshDelay);
  JsonFields::Read(stored, "adNotReadySendEventDelay", adNotReadySendEventDelay);
}
