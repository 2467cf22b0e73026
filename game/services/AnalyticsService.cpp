/*
 * Start launches a routine that waits for canBeInited, adds the providers as components to the
 * service's own game object, initialises them and only then subscribes to the ten-second tick.
 * Every report passes through ForEachProvider, which walks _providers, so the calls do nothing
 * while that list is empty. The connectivity routine writes _isInternet, and the advertisement
 * reports read it when they are sent, not when the advertisement began. Advertisement outcomes
 * first gather in member fields, and a delayed routine sends them as one event.
 */
#include "game/services/AnalyticsService.h"

#include <exception>
#include <memory>

#include "engine/core/Configuration.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "game/foundation/Timer.h"
#include "game/services/AppsFlyerProvider.h"
#include "game/services/ConnectivityProbe.h"
#include "game/services/FacebookProvider.h"
#include "game/services/FireBaseProvider.h"
#include "game/services/YandexMetricaProvider.h"

namespace Analytics {

namespace {
constexpr float kStartDelaySeconds = 1;
constexpr float kOfflineRetrySeconds = 3;
constexpr float kOutcomeWindowSeconds = 0.5f;
constexpr const char* kProbeUrlSetting = "analytics.probeUrl";
}  // namespace

AnalyticsService* AnalyticsService::instance() {
  if (!_instance) _instance = FindObjectOfType<AnalyticsService>(true);
  return _instance.get();
}

void AnalyticsService::Start() { StartCoroutine(StartProviders()); }

// A chain of waits, then the set-up in one go. While canBeInited stays false the routine looks
// again each frame, without limit.
Routine AnalyticsService::StartProviders() {
  while (!canBeInited) co_await WaitFrame{};
  // The flag is read once, right after canBeInited is seen to be true, so it has to be set no
  // later than that. With it on, the wait is one second plus the frame below.
  if (useDelay) co_await WaitSeconds{kStartDelaySeconds};
  co_await WaitFrame{};
  GameObject* holder = gameObject();
  // The order here is the order in which each report goes out. From this assignment on
  // ProvidersStarted() is true, although Initialize has not yet run on them.
  _providers = {{holder->AddComponent<AppsFlyerProvider>(), "AppsFlyerProvider"},
                {holder->AddComponent<YandexMetricaProvider>(), "YandexMetricaProvider"},
                {holder->AddComponent<FireBaseProvider>(), "FireBaseProvider"},
                {holder->AddComponent<FacebookProvider>(), "FacebookProvider"}};
  // A return from Initialize does not mean a provider is ready: some finish in a callback from
  // their SDK and do their own checking until then.
  ForEachProvider("Initialize", [](IAnalyticsProvider& p) { p.Initialize(); });
  // The first check waits for the first tick after this point, so _isInternet is still false for
  // advertisement reports made before it ends.
  _tickerConnection = Timer::on10SecPass.Subscribe([this] { StartInternetCheck(); });
}

void AnalyticsService::ForEachProvider(const char* operation,
                                       const std::function<void(IAnalyticsProvider&)>& call) {
  for (const Provider& entry : _providers) {
    // The list holds components, and the provider interface is not derived from Component, so a
    // cast across the two bases is needed. It gives null for an empty reference or for a component
    // without the interface, and that entry is skipped.
    auto* provider = dynamic_cast<IAnalyticsProvider*>(entry.component.get());
    if (!provider) continue;
    // The try stands inside the loop, so an exception ends one provider's call and not the walk
    // over the rest.
    try {
      call(*provider);
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Analytics: ") + entry.name + " failed in " + operation + ": " +
                      e.what());
    } catch (...) {
      Debug::LogError(std::string("Analytics: ") + entry.name + " failed in " + operation);
    }
  }
}

void AnalyticsService::StartInternetCheck() {
  // A tick during a running check is ignored, so one routine at a time writes _isInternet.
  // Offline, a round can take five seconds of probing and three of pause, so the second round is
  // still under way when the next tick comes at ten.
  if (_internetCheck.IsRunning()) return;
  _internetCheck = StartCoroutine(CheckInternetConnection());
}

// Repeats until one round finds the device online. The cheap reachability query comes first, and a
// request is made only when that reports some network.
Routine AnalyticsService::CheckInternetConnection() {
  while (true) {
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
      _isInternet = false;
    } else {
      const std::string url = Configuration::GetString(kProbeUrlSetting);
      // With no address configured there is nothing to ask, which counts as offline. The setting
      // is read again in every round.
      if (url.empty()) {
        _isInternet = false;
      } else {
        // Held by the routine: a probe still running when its host goes is cancelled with it.
        auto probe = std::make_unique<ConnectivityProbe>(url);
        while (!probe->Poll()) co_await WaitFrame{};
        // Until this line _isInternet keeps the result of the round before, so reports sent during
        // a probe carry the older value.
        _isInternet = probe->Succeeded();
      }
    }
    // Being online ends the routine, and the next tick starts a new one. Only an offline result is
    // retried at the shorter interval.
    if (_isInternet) co_return;
    co_await WaitSeconds{kOfflineRetrySeconds};
  }
}

void AnalyticsService::LevelStart(int levelNumber, int levelID, int level_count, int restart_count,
                                  int extra_time_counts, int level_random) {
  ForEachProvider("LevelStart", [&](IAnalyticsProvider& p) {
    p.LevelStart(levelNumber, levelID, level_count, restart_count, extra_time_counts, level_random);
  });
}

void AnalyticsService::LevelFinish(int levelNumber, int levelID, int level_count,
                                   const std::string& result, int time, int spentLifes,
                                   int hintsCount, int errorsCount, int restart_count,
                                   int extra_time_counts, int progress, int level_random) {
  ForEachProvider("LevelFinish", [&](IAnalyticsProvider& p) {
    p.LevelFinish(levelNumber, levelID, level_count, result, time, spentLifes, hintsCount,
                  errorsCount, restart_count, extra_time_counts, progress, level_random);
  });
}

void AnalyticsService::LevelCompletedNumber(int levelCompletedNumber) {
  ForEachProvider("LevelCompletedNumber",
                  [&](IAnalyticsProvider& p) { p.LevelCompletedNumber(levelCompletedNumber); });
}

void AnalyticsService::TutorialStep(const std::string& stepName, int stepIndex) {
  ForEachProvider("TutorialStep",
                  [&](IAnalyticsProvider& p) { p.TutorialStep(stepName, stepIndex); });
}

void AnalyticsService::RateUs(const std::string& showReason, int rateResult) {
  ForEachProvider("RateUs", [&](IAnalyticsProvider& p) { p.RateUs(showReason, rateResult); });
}

void AnalyticsService::VideoAdsAvailable(const std::string& source, const std::string& adType,
                                         const std::string& result) {
  ForEachProvider("VideoAdsAvailable", [&](IAnalyticsProvider& p) {
    p.VideoAdsAvailable(source, adType, result, _isInternet);
  });
}

void AnalyticsService::VideoAdsStarted(const std::string& adType, const std::string& placement,
                                       const std::string& result) {
  ForEachProvider("VideoAdsStarted", [&](IAnalyticsProvider& p) {
    p.VideoAdsStarted(adType, placement, result, _isInternet);
  });
}

// Keeps the strongest outcome and opens the sending window with the first. If "canceled" (1) comes
// and "clicked" (3) follows 0.2 seconds later, the fields are overwritten and one "clicked" event
// goes out at 0.5 seconds. _priority rests at 0, so an outcome of priority 0 or less is dropped.
void AnalyticsService::VideoAdsWatch(const std::string& source, const std::string& adType,
                                     const std::string& network, const std::string& result,
                                     int priority) {
  if (priority <= _priority) return;
  _adType = adType;
  _network = network;
  _result = result;
  _priority = priority;
  // The routine already waiting reads the fields when it wakes, so it sends the values just
  // stored. The window is not extended, and _source stays that of the first outcome.
  if (_videoAdsWatchRoutine.IsRunning()) return;
  _source = source;
  _videoAdsWatchRoutine = StartCoroutine(VideoAdsWatchWithDelay());
}

Routine AnalyticsService::VideoAdsWatchWithDelay() {
  co_await WaitSeconds{kOutcomeWindowSeconds};
  ForEachProvider("VideoAdsWatch", [&](IAnalyticsProvider& p) {
    p.VideoAdsWatch(_source, _adType, _network, _result, _isInternet);
  });
  // Opens the way for the next advertisement. If a click's 3 stayed here, a later "watched" (2)
  // would be dropped as the weaker one.
  _priority = 0;
}

void AnalyticsService::Purchase(const std::string& adUnitId, const AdInfo& impressionData) {
  ForEachProvider("Purchase", [&](IAnalyticsProvider& p) { p.Purchase(adUnitId, impressionData); });
}

void AnalyticsService::MetaUpgraded(int areaNumber, int layerNumber) {
  // Providers take these numbers as text, so they are converted once for all of them. The lambda
  // may refer to the locals because ForEachProvider finishes its calls before it returns.
  const std::string area = std::to_string(areaNumber);
  const std::string layer = std::to_string(layerNumber);
  ForEachProvider("MetaUpgraded", [&](IAnalyticsProvider& p) { p.MetaUpgraded(area, layer); });
}

}  // namespace Analytics
