#pragma once
#include "engine/core/Component.h"
#include "game/services/IAnalyticsProvider.h"

// The social network's app-events service: the app activation, and the revenue of full-screen
// advertisements summed in batches of 20, one purchase event per batch. The open batch is kept in
// the preferences, so that it survives a restart and is never sent in part.
class FacebookProvider : public Component, public Analytics::AnalyticsProviderBase {
 public:
  static constexpr const char* AmountOfAdsKey = "amountOfAds";
  static constexpr const char* TotalRevenueKey = "totalRevenue";
  static constexpr int AdsInBatch = 20;

  void Initialize() override;
  void Purchase(const std::string& adUnitId, const AdInfo& impressionData) override;

 private:
  int _amountOfAds = 0;
  double _totalRevenue = 0;
};
