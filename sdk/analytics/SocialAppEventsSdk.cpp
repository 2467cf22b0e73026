/*
 * Records app-event calls and plays an initialisation that finishes later on the main-thread
 * queue. Init posts an answer that sets the flag read by IsInitialized and then calls the caller
 * back. The reset hook clears the flag and lets initialisation succeed again.
 */
#include "sdk/analytics/SocialAppEventsSdk.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/text/NumberText.h"
#include "sdk/analytics/AnalyticsRecorder.h"
#include "sdk/common/MainThreadQueue.h"

namespace {
constexpr double kInitSeconds = 0.1;

bool& Initialized() {
  static const bool hooked = (Engine::AddResetHook([] {
                                Initialized() = false;
                                SocialAppEventsSdk::initSucceeds = true;
                              }),
                              true);
  (void)hooked;
  static bool initialized = false;
  return initialized;
}

void Record(const std::string& call, const std::string& event, nlohmann::ordered_json parameters) {
  AnalyticsRecorder::Record(SocialAppEventsSdk::RecorderName, call, event, std::move(parameters));
}
}  // namespace

bool SocialAppEventsSdk::IsInitialized() { return Initialized(); }

void SocialAppEventsSdk::Init(std::function<void()> onInitComplete,
                              std::function<void(bool isGameShown)> /*onHideUnity*/) {
  Record("init", "", nlohmann::ordered_json::object());
  // Taken at the call, so changing initSucceeds afterwards affects only later calls to Init.
  const bool succeeds = initSucceeds;
  MainThreadQueue::Post(kInitSeconds, [succeeds, onInitComplete = std::move(onInitComplete)] {
    // Set before the callback, which also runs after a failed start and can tell the two apart
    // through IsInitialized.
    Initialized() = succeeds;
    if (onInitComplete) onInitComplete();
  });
}

void SocialAppEventsSdk::ActivateApp() {
  Record("activateApp", "", nlohmann::ordered_json::object());
}

void SocialAppEventsSdk::LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                                     const nlohmann::ordered_json& parameters) {
  nlohmann::ordered_json recorded;
  // As the float's own shortest text, so that 0.12 reads 0.12 and not its double widening.
  if (valueToSum) {
    // 0.12f widened directly would be about 0.1199999973; its text "0.12" parses to the double
    // 0.12. If parsing fails, the widened value is recorded. Without a value the key is left out.
    recorded["value_to_sum"] =
        NumberText::ParseDouble(NumberText::ToString(*valueToSum)).value_or(*valueToSum);
  }
  recorded["parameters"] = parameters;
  Record("logAppEvent", eventName, std::move(recorded));
}
