/*
 * Keeps the current user profile id and records the reporting calls through AnalyticsRecorder.
 * SetUserProfileID stores the id and records it, UserProfileID reads it back without a record, and
 * the engine's reset hook empties it.
 */
#include "sdk/analytics/MetricsSdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "sdk/analytics/AnalyticsRecorder.h"

namespace {
std::string& ProfileId() {
  static const bool hooked = (Engine::AddResetHook([] { ProfileId().clear(); }), true);
  (void)hooked;
  static std::string profileId;
  return profileId;
}

void Record(const std::string& call, const std::string& event, nlohmann::ordered_json parameters) {
  AnalyticsRecorder::Record(MetricsSdk::RecorderName, call, event, std::move(parameters));
}
}  // namespace

void MetricsSdk::SetUserProfileID(const std::string& profileId) {
  ProfileId() = profileId;
  Record("setUserProfileID", "", {{"user_profile_id", profileId}});
}

// Returns a reference to the stored string: a later SetUserProfileID or a reset changes what the
// caller sees, so copy it to keep a value.
const std::string& MetricsSdk::UserProfileID() { return ProfileId(); }

void MetricsSdk::ReportUserProfile(const nlohmann::ordered_json& attributes) {
  Record("reportUserProfile", "", attributes);
}

void MetricsSdk::ReportEvent(const std::string& eventName,
                             const nlohmann::ordered_json& parameters) {
  Record("reportEvent", eventName, parameters);
}

void MetricsSdk::SendEventsBuffer() {
  Record("sendEventsBuffer", "", nlohmann::ordered_json::object());
}
