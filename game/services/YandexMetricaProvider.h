#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/services/IAnalyticsProvider.h"

// The metrics service: the level, tutorial, rating, advertisement and meta reports, each with the
// profile attribute "payer" reported first. It also raises the game's readiness flag once the
// player's record has loaded and the profile id is set.
class YandexMetricaProvider : public Component, public Analytics::AnalyticsProviderBase {
 public:
  // False until the user table has loaded after the providers started, then true for the rest
  // of the run. The level-start and abandoned-level reports wait for it.
  static inline bool Activated = false;

  void Initialize() override;
  void LevelStart(int levelNumber, int levelID, int level_count, int restart_count,
                  int extra_time_counts, int level_random) override;
  void LevelFinish(int levelNumber, int levelID, int level_count, const std::string& result,
                   int time, int spentLifes, int hintsCount, int errorsCount, int restart_count,
                   int extra_time_counts, int progress, int level_random) override;
  void TutorialStep(const std::string& stepName, int stepIndex) override;
  void RateUs(const std::string& showReason, int rateResult) override;
  void VideoAdsAvailable(const std::string& source, const std::string& adType,
                         const std::string& result, bool connection) override;
  void VideoAdsStarted(const std::string& adType, const std::string& placement,
                       const std::string& result, bool connection) override;
  void VideoAdsWatch(const std::string& source, const std::string& adType,
                     const std::string& network, const std::string& result,
                     bool connection) override;
  void MetaUpgraded(const std::string& areaNumber, const std::string& layerNumber) override;

 private:
  Routine ActivateWhenUserLoaded();
  static void EndOfRun();
};
