#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

// Stand-in for the metrics service's SDK: a user profile id, profile reports, events with typed
// parameters and the flush of its event buffer. Every call is recorded ("yandexmetrica").
// Not done: sessions, the SDK's own activation settings, batching on a timer (events are recorded
// when reported; a flush is recorded as a call of its own).
class MetricsSdk {
 public:
  static constexpr const char* RecorderName = "yandexmetrica";

  static void SetUserProfileID(const std::string& profileId);
  static const std::string& UserProfileID();
  static void ReportUserProfile(const nlohmann::ordered_json& attributes);
  static void ReportEvent(const std::string& eventName, const nlohmann::ordered_json& parameters);
  static void SendEventsBuffer();
};
