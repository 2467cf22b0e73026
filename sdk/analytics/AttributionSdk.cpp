/*
 * Turns each attribution call into a recorder entry and answers startSDK with scripted conversion
 * data through the main-thread queue. initSDK stores the listener, and the posted answer looks it
 * up when it runs. The reset hook drops the listener and restores the default data.
 */
#include "sdk/analytics/AttributionSdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "sdk/analytics/AnalyticsRecorder.h"
#include "sdk/common/MainThreadQueue.h"

namespace {
// Has to stay equal to the initial value of conversionData in the header, or a run after a reset
// would begin with other data than the first.
constexpr const char* kDefaultConversionData = R"({"af_status":"Organic","is_first_launch":true})";

struct AttributionState {
  std::weak_ptr<IAttributionConversionListener> listener;
};

void Reset();

AttributionState& S() {
  // Reset calls S() too, but only after this static is initialised, so the hook is added once.
  static const bool hooked = (Engine::AddResetHook(&Reset), true);
  (void)hooked;
  static AttributionState state;
  return state;
}

void Reset() {
  S() = AttributionState();
  AttributionSdk::conversionData = kDefaultConversionData;
}

void Record(const std::string& call, const std::string& event, nlohmann::ordered_json parameters) {
  AnalyticsRecorder::Record(AttributionSdk::RecorderName, call, event, std::move(parameters));
}

nlohmann::ordered_json ToJson(const AttributionSdk::Values& values) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // A key given twice keeps its first place and takes the last value.
  for (const auto& [key, value] : values) json[key] = value;
  return json;
}
}  // namespace

void AttributionSdk::setMinTimeBetweenSessions(int seconds) {
  Record("setMinTimeBetweenSessions", "", {{"seconds", seconds}});
}

void AttributionSdk::initSDK(const std::string& devKey, const std::string& appId,
                             std::weak_ptr<IAttributionConversionListener> listener) {
  // Held weakly: the caller has to keep the listener alive for the answer to reach it.
  S().listener = std::move(listener);
  Record("initSDK", "", {{"dev_key_length", devKey.size()}, {"app_id", appId}});
}

void AttributionSdk::startSDK() {
  Record("startSDK", "", nlohmann::ordered_json::object());
  // Copied now, so a later change to conversionData does not alter an answer already posted.
  const std::string data = conversionData;
  MainThreadQueue::Post(0.5, [data] {
    // Read when the answer runs, so a listener set by a later initSDK still gets it if that call
    // comes first. The locked pointer keeps the listener alive during the callback; if it has
    // expired, the answer is dropped.
    auto listener = S().listener.lock();
    if (!listener) return;
    if (data.empty()) {
      listener->onConversionDataFail("no conversion data");
    } else {
      listener->onConversionDataSuccess(data);
    }
  });
}

void AttributionSdk::StartAdRevenue() {
  Record("startAdRevenue", "", nlohmann::ordered_json::object());
}

void AttributionSdk::sendEvent(const std::string& eventName,
                               const AttributionSdk::Values& eventValues) {
  Record("sendEvent", eventName, ToJson(eventValues));
}

void AttributionSdk::LogAdRevenue(const AttributionAdRevenue& revenue,
                                  const AttributionSdk::Values& additionalParameters) {
  nlohmann::ordered_json parameters;
  parameters["monetization_network"] = revenue.monetizationNetwork;
  parameters["mediation_network"] = revenue.mediationNetwork;
  parameters["revenue"] = revenue.eventRevenue;
  parameters["currency"] = revenue.currencyIso4217Code;
  parameters["additional_parameters"] = ToJson(additionalParameters);
  Record("logAdRevenue", "ad_revenue", std::move(parameters));
}

void AttributionSdk::AFLog(const std::string& where, const std::string& message) {
  Record("log", "", {{"where", where}, {"message", message}});
}
