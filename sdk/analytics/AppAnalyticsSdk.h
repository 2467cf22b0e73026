#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

// Stand-in for the app-analytics service's SDK. Its dependency check is asynchronous and, as on
// the platform, its continuation runs on a worker thread; the status it reports is scripted
// (scriptedStatus). Every call is recorded ("firebase"), from whichever thread makes it.
// Not done: user properties, screens, consent modes, uploads.
class AppAnalyticsSdk {
 public:
  static constexpr const char* RecorderName = "firebase";
  static constexpr const char* EventLogin = "login";

  enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdating };
  struct App {
    std::string name;
  };

  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
  static App* DefaultInstance();
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void LogEvent(const std::string& eventName);
  static void LogEvent(const std::string& eventName, const nlohmann::ordered_json& parameters);
  // Blocks until every dependency check's continuation has run (tests).
  static void WaitForDependencyChecks();

  static inline DependencyStatus scriptedStatus = DependencyStatus::Available;
};

const char* ToString(AppAnalyticsSdk::DependencyStatus status);
