#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/services/IAnalyticsProvider.h"

class IAttributionConversionListener;

// The attribution service: the milestone levels and every ad revenue. The developer key and the
// app's store id come from the configuration ("attribution.devKey", "attribution.appId").
class AppsFlyerProvider : public Component, public Analytics::AnalyticsProviderBase {
 public:
  void Initialize() override;
  void LevelCompletedNumber(int levelCompletedNumber) override;
  void Purchase(const std::string& adUnitId, const AdInfo& impressionData) override;

 private:
  bool _inited = false;
  // The SDK's conversion listener; it only writes what it hears to the SDK's log.
  std::shared_ptr<IAttributionConversionListener> _conversionListener;
};
