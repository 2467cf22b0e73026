/*
 * Reports ad revenue to the app-analytics SDK once its dependency check has succeeded. Initialize
 * only starts that check and returns, and its continuation does the real set-up and raises the
 * inited flag. Purchase reads the flag and drops the event while it is down, with no queue for
 * later. If the check fails, the flag stays down until another Initialize succeeds.
 */
#include "game/services/FireBaseProvider.h"

#include <atomic>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "sdk/ads/AdMediationSdk.h"
#include "sdk/analytics/AppAnalyticsSdk.h"

// Both fields are atomic because the writer may be on another thread than the reader.
struct FireBaseProvider::Readiness {
  std::atomic<bool> inited{false};
  std::atomic<AppAnalyticsSdk::App*> app{nullptr};
};

FireBaseProvider::FireBaseProvider() : _readiness(std::make_shared<Readiness>()) {}
FireBaseProvider::~FireBaseProvider() = default;

void FireBaseProvider::Initialize() {
  // The continuation captures a copy of the shared pointer and not this, so it touches no member
  // of a provider that may be gone.
  AppAnalyticsSdk::CheckAndFixDependenciesAsync(
      [readiness = _readiness](AppAnalyticsSdk::DependencyStatus status) {
        if (status != AppAnalyticsSdk::DependencyStatus::Available) {
          Debug::LogError(std::string("FireBaseProvider: dependencies not available: ") +
                          ToString(status));
          return;
        }
        readiness->app = AppAnalyticsSdk::DefaultInstance();
        AppAnalyticsSdk::SetAnalyticsCollectionEnabled(true);
        AppAnalyticsSdk::LogEvent(AppAnalyticsSdk::EventLogin);
        // Raised only after collection is enabled and the login event is logged, so a purchase
        // that sees it true comes after both.
        readiness->inited = true;
        Debug::Log("FireBaseProvider: ready");
      });
}

bool FireBaseProvider::IsInited() const { return _readiness->inited; }

void FireBaseProvider::Purchase(const std::string& /*adUnitId*/, const AdInfo& impressionData) {
  if (!_readiness->inited) {
    Debug::LogError("FireBaseProvider: not initialised; the purchase event is not sent");
    return;
  }
  // -1 marks a missing revenue, and sending it would take a unit off the reported income.
  if (impressionData.revenue == -1) {
    Debug::LogError(std::string("FireBaseProvider: ") + AdMediationSdk::PlatformName +
                    " gave no revenue for this impression; nothing is sent");
    return;
  }
  // The ordered variant keeps the keys in the order written here, where the plain JSON type would
  // sort them by name.
  nlohmann::ordered_json parameters;
  parameters["ad_platform"] = AdMediationSdk::PlatformName;
  parameters["ad_format"] = impressionData.adFormat;
  parameters["adUnitIdentifier"] = impressionData.adUnitIdentifier;
  parameters["currency"] = "USD";
  parameters["location"] = AdMediationSdk::GetSdkConfiguration().countryCode;
  parameters["networkName"] = impressionData.networkName;
  parameters["value"] = impressionData.revenue;
  AppAnalyticsSdk::LogEvent("purchase", parameters);
}
