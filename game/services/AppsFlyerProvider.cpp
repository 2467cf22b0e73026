/*
 * Starts the attribution SDK from configured keys, then turns completed levels into named events
 * and impressions into ad-revenue records. Initialize sets _inited as its last step, and Purchase
 * refuses to send before that. What the SDK learns about the installation comes back through a
 * listener that writes it to the log and changes nothing in the game. Reports not overridden here
 * end in the empty methods of the base class.
 */
#include "game/services/AppsFlyerProvider.h"

#include <nlohmann/json.hpp>

#include "engine/core/Configuration.h"
#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "sdk/ads/AdMediationSdk.h"
#include "sdk/analytics/AttributionSdk.h"

namespace {
constexpr int kMinTimeBetweenSessions = 300;
constexpr const char* kDevKeySetting = "attribution.devKey";
constexpr const char* kAppIdSetting = "attribution.appId";

// Turns the SDK's four callbacks into log lines under their own names. Data goes through
// Described, while error texts are logged as they come.
class ConversionLogger : public IAttributionConversionListener {
 public:
  void onConversionDataSuccess(const std::string& conversionData) override {
    AttributionSdk::AFLog("onConversionDataSuccess", Described(conversionData));
  }
  void onConversionDataFail(const std::string& error) override {
    AttributionSdk::AFLog("onConversionDataFail", error);
  }
  void onAppOpenAttribution(const std::string& attributionData) override {
    AttributionSdk::AFLog("onAppOpenAttribution", Described(attributionData));
  }
  void onAppOpenAttributionFailure(const std::string& error) override {
    AttributionSdk::AFLog("onAppOpenAttributionFailure", error);
  }

 private:
  // The data as it came, and how many keys it holds when it is a JSON object.
  static std::string Described(const std::string& data) {
    // The last argument switches exceptions off: malformed text gives a discarded value, which is
    // not an object and so counts 0 keys. {"a":1,"b":2} gets " (2 keys)" appended, and an array
    // such as [1,2] gets " (0 keys)".
    const auto parsed = nlohmann::json::parse(data, nullptr, false);
    const size_t keys = parsed.is_object() ? parsed.size() : 0;
    return data + " (" + std::to_string(keys) + " keys)";
  }
};
}  // namespace

void AppsFlyerProvider::Initialize() {
  const std::string devKey = Configuration::GetString(kDevKeySetting);
  if (devKey.empty()) {
    Debug::LogError("AppsFlyerProvider: no developer key in the configuration (" +
                    std::string(kDevKeySetting) + ")");
  }
  // Made before initSDK, which takes it. The member keeps a share, so the listener lives at least
  // as long as this provider.
  _conversionListener = std::make_shared<ConversionLogger>();
  AttributionSdk::setMinTimeBetweenSessions(kMinTimeBetweenSessions);
  AttributionSdk::initSDK(devKey, Configuration::GetString(kAppIdSetting), _conversionListener);
  AttributionSdk::startSDK();
  AttributionSdk::StartAdRevenue();
  // Set last, so if one of the calls above throws, Purchase goes on refusing.
  _inited = true;
}

void AppsFlyerProvider::LevelCompletedNumber(int levelCompletedNumber) {
  // The level is part of the event's name, not a parameter: level 5 is sent as "level_5_achieved"
  // with no values.
  AttributionSdk::sendEvent(Format("level_{0}_achieved", levelCompletedNumber), {});
}

void AppsFlyerProvider::Purchase(const std::string& adUnitId, const AdInfo& impressionData) {
  if (!_inited) {
    Debug::LogError("AppsFlyerProvider: not initialised; the ad revenue is not sent");
    return;
  }
  // Exactly -1 stands for an unknown revenue. A revenue of 0 passes and is reported.
  if (impressionData.revenue == -1) {
    Debug::LogError(std::string("AppsFlyerProvider: ") + AdMediationSdk::PlatformName +
                    " gave no revenue for this impression; nothing is sent");
    return;
  }
  // The country is asked for at each impression, not kept from Initialize. The amount itself
  // travels in the record below, and these are only its extra fields.
  const AttributionSdk::Values additional = {
      {"country", AdMediationSdk::GetSdkConfiguration().countryCode},
      {"ad_unit", adUnitId},
      {"ad_type", impressionData.adFormat},
      {"placement", impressionData.placement},
      {"ecpm_payload", "encrypt"},
      {"af_quantity", "1"}};
  AttributionSdk::LogAdRevenue(
      {impressionData.networkName, AdMediationSdk::PlatformSdkName, "USD", impressionData.revenue},
      additional);
}
