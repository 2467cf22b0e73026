#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

// Stand-in for the app-analytics service's SDK. Its dependency check is asynchronous and, as on
// the platform, its continuation runs on a worker thread; the status it reports is scripted
// (scriptedStatus). Every call is recorded ("firebase"), from whichever thread makes it.
// Not done: user properties, screens, uploads; consent is recorded, not acted on.
class AppAnalyticsSdk {
 public:
  static constexpr const char* RecorderName = "firebase";
  static constexpr const char* EventLogin = "login";

  enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdating };
  enum class ConsentType { AdStorage, AnalyticsStorage, AdUserData, AdPersonalization };
  enum class ConsentStatus { Granted, Denied };
  struct App {
    std::string name;
  };

  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
  static App* DefaultInstance();
  static void SetAnalyticsCollectionEnabled(bool enabled);
  static void SetConsent(const std::vector<std::pair<ConsentType, ConsentStatus>>& consents);
  static void LogEvent(const std::string& eventName);
  static void LogEvent(const std::string& eventName, const nlohmann::ordered_json& parameters);
  // Blocks until every dependency check's continuation has run (tests).
  static void WaitForDependencyChecks();

  static inline DependencyStatus scriptedStatus = DependencyStatus::Available;
};

const char* ToString(AppAnalyticsSdk::DependencyStatus status);
