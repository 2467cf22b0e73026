#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

// Stand-in for the social network's app-events SDK: initialisation (answered on a later frame,
// scripted by initSucceeds), the app-activation report and app events with a value to sum.
// Every call is recorded ("facebook"). Not done: login, sharing, the SDK's own dialogs (so it
// never hides the game and never calls the hide callback).
class SocialAppEventsSdk {
 public:
  static constexpr const char* RecorderName = "facebook";

  static bool IsInitialized();
  static void Init(std::function<void()> onInitComplete,
                   std::function<void(bool isGameShown)> onHideUnity);
  static void ActivateApp();
  static void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                          const nlohmann::ordered_json& parameters);

  static inline bool initSucceeds = true;
};
