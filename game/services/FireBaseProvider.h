#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/services/IAnalyticsProvider.h"

// The app-analytics service: a login event once it is ready, and every ad revenue as
// "purchase". It is ready only after the SDK's dependency check, whose answer may come on a
// worker thread; a revenue that arrives before then is dropped.
class FireBaseProvider : public Component, public Analytics::AnalyticsProviderBase {
 public:
  // Written by the dependency check's continuation, read on the main thread; shared so that a
  // late answer finds it even after the provider is gone.
  struct Readiness;

  FireBaseProvider();
  ~FireBaseProvider() override;

  void Initialize() override;
  void Purchase(const std::string& adUnitId, const AdInfo& impressionData) override;
  bool IsInited() const;

 private:
  std::shared_ptr<Readiness> _readiness;
};
