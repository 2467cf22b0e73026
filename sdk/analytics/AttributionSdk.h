#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

// What the attribution SDK reports back about the install and about app opens from a link.
class IAttributionConversionListener {
 public:
  virtual ~IAttributionConversionListener() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// One ad revenue for the SDK's ad-revenue module.
struct AttributionAdRevenue {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  std::string currencyIso4217Code;
  double eventRevenue = 0;
};

// Stand-in for the attribution service's SDK. Every call is recorded ("appsflyer"); the developer
// key is recorded only as its length, never in the clear. After startSDK the install's conversion
// data (scripted: conversionData, or a failure when empty) comes back to the listener on a later
// frame. Not done: sessions, deep links (no app-open attribution ever arrives), uploads.
class AttributionSdk {
 public:
  static constexpr const char* RecorderName = "appsflyer";
  // Event values in the order given.
  using Values = std::vector<std::pair<std::string, std::string>>;

  static void setMinTimeBetweenSessions(int seconds);
  static void initSDK(const std::string& devKey, const std::string& appId,
                      std::weak_ptr<IAttributionConversionListener> listener);
  static void startSDK();
  static void StartAdRevenue();
  static void sendEvent(const std::string& eventName, const Values& eventValues);
  static void LogAdRevenue(const AttributionAdRevenue& revenue, const Values& additionalParameters);
  // The SDK's own log.
  static void AFLog(const std::string& where, const std::string& message);

  static inline std::string conversionData = R"({"af_status":"Organic","is_first_launch":true})";
};
