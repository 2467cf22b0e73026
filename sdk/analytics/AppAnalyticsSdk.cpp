/*
 * Records each analytics call through AnalyticsRecorder under one SDK name, and runs the
 * continuation of a dependency check on a thread of its own. The threads stay in a mutex-guarded
 * list until WaitForDependencyChecks joins them. The reset hook, registered by the first check,
 * does that join before it restores the scripted status.
 */
#include "sdk/analytics/AppAnalyticsSdk.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "sdk/analytics/AnalyticsRecorder.h"

namespace {
struct WorkerState {
  std::mutex lock;
  std::vector<std::thread> checks;
};

WorkerState& Workers() {
  static WorkerState state;
  return state;
}

void Reset() {
  // Joins the threads first, so that none of their continuations is still running when the status
  // goes back to its default.
  AppAnalyticsSdk::WaitForDependencyChecks();
  AppAnalyticsSdk::scriptedStatus = AppAnalyticsSdk::DependencyStatus::Available;
}

void Record(const std::string& call, const std::string& event, nlohmann::ordered_json parameters) {
  AnalyticsRecorder::Record(AppAnalyticsSdk::RecorderName, call, event, std::move(parameters));
}
}  // namespace

void AppAnalyticsSdk::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> continuation) {
  // The static's initialiser runs once, so repeated checks add a single hook; the comma expression
  // only supplies the value true.
  static const bool hooked = (Engine::AddResetHook(&Reset), true);
  (void)hooked;
  Record("checkAndFixDependenciesAsync", "", nlohmann::ordered_json::object());
  // Copied on the calling thread: the worker reports the status scripted at the time of the call,
  // even if it is changed right after.
  const DependencyStatus status = scriptedStatus;
  WorkerState& workers = Workers();
  const std::lock_guard<std::mutex> guard(workers.lock);
  workers.checks.emplace_back([status, continuation = std::move(continuation)] {
    if (continuation) continuation(status);
  });
}

AppAnalyticsSdk::App* AppAnalyticsSdk::DefaultInstance() {
  static App app{"[DEFAULT]"};
  return &app;
}

void AppAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  Record("setAnalyticsCollectionEnabled", "", {{"enabled", enabled}});
}

void AppAnalyticsSdk::SetConsent(
    const std::vector<std::pair<ConsentType, ConsentStatus>>& consents) {
  static constexpr const char* typeNames[] = {"ad_storage", "analytics_storage", "ad_user_data",
                                              "ad_personalization"};
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (const auto& [type, status] : consents) {
    // The enum value is the index, so typeNames has to keep the order of ConsentType:
    // AnalyticsStorage is 1 and gives "analytics_storage".
    parameters[typeNames[static_cast<int>(type)]] =
        status == ConsentStatus::Granted ? "granted" : "denied";
  }
  Record("setConsent", "", std::move(parameters));
}

void AppAnalyticsSdk::LogEvent(const std::string& eventName) {
  Record("logEvent", eventName, nlohmann::ordered_json::object());
}

void AppAnalyticsSdk::LogEvent(const std::string& eventName,
                               const nlohmann::ordered_json& parameters) {
  Record("logEvent", eventName, parameters);
}

void AppAnalyticsSdk::WaitForDependencyChecks() {
  std::vector<std::thread> checks;
  {
    WorkerState& workers = Workers();
    const std::lock_guard<std::mutex> guard(workers.lock);
    // The list is taken out under the lock and joined after its release; a continuation that
    // starts another check needs the same lock and would otherwise deadlock with the join.
    checks.swap(workers.checks);
  }
  for (auto& check : checks) check.join();
}

const char* ToString(AppAnalyticsSdk::DependencyStatus status) {
  switch (status) {
    case AppAnalyticsSdk::DependencyStatus::Available:
      return "Available";
    case AppAnalyticsSdk::DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case AppAnalyticsSdk::DependencyStatus::UnavailableUpdating:
      break;
  }
  return "UnavailableUpdating";
}
