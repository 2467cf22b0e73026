#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "sdk/ads/AdInfo.h"

namespace Analytics {

class IAnalyticsProvider;

// The one entry point for analytics events. Callers report game facts; once start-up allows it,
// the service starts its four providers (attribution, metrics, app analytics, social app events)
// and hands every fact to all of them in that order. It also keeps the device's connectivity,
// probed every ten seconds, which the advertisement reports carry, and keeps only the strongest
// outcome of one advertisement. A fact reported before the providers are in place reaches nobody.
class AnalyticsService : public Component {
 public:
  static AnalyticsService* instance();

  // Set by start-up once the consent flow has ended; the providers start only after that, a
  // second later when useDelay is set.
  bool canBeInited = false;
  bool useDelay = false;

  // The level numbers whose first completion is reported once per player.
  std::vector<int> apsflyerSendEventLvlNumbers;

  void LevelStart(int levelNumber, int levelID, int level_count, int restart_count,
                  int extra_time_counts, int level_random);
  void LevelFinish(int levelNumber, int levelID, int level_count, const std::string& result,
                   int time, int spentLifes, int hintsCount, int errorsCount, int restart_count,
                   int extra_time_counts, int progress, int level_random);
  void LevelCompletedNumber(int levelCompletedNumber);
  void TutorialStep(const std::string& stepName, int stepIndex);
  void RateUs(const std::string& showReason, int rateResult);
  void VideoAdsAvailable(const std::string& source, const std::string& adType,
                         const std::string& result);
  void VideoAdsStarted(const std::string& adType, const std::string& placement,
                       const std::string& result);
  // An advertisement's outcome: "canceled" (priority 1), "watched" (2) or "clicked" (3). Within
  // half a second of the first one only a stronger outcome replaces it, and one event is sent.
  void VideoAdsWatch(const std::string& source, const std::string& adType,
                     const std::string& network, const std::string& result, int priority);
  void Purchase(const std::string& adUnitId, const AdInfo& impressionData);
  // The caller has already counted the area and the layer from 1.
  void MetaUpgraded(int areaNumber, int layerNumber);

  // The latest connectivity result.
  bool IsInternet() const { return _isInternet; }
  bool ProvidersStarted() const { return !_providers.empty(); }

  void Start() override;

 private:
  Routine StartProviders();
  void StartInternetCheck();
  Routine CheckInternetConnection();
  Routine VideoAdsWatchWithDelay();
  // Calls every provider in list order; one that throws is logged and the others still hear it.
  void ForEachProvider(const char* operation, const std::function<void(IAnalyticsProvider&)>& call);

  struct Provider {
    Ref<Component> component;
    const char* name;
  };
  std::vector<Provider> _providers;
  bool _isInternet = false;
  RoutineHandle _internetCheck;
  ScopedConnection _tickerConnection;

  std::string _source, _adType, _network, _result;
  int _priority = 0;
  RoutineHandle _videoAdsWatchRoutine;

  static inline Ref<AnalyticsService> _instance;
};

}  // namespace Analytics
