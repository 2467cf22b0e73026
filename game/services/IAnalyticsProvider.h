#pragma once
#include <string>

#include "sdk/ads/AdInfo.h"

namespace Analytics {

// One analytics service as the game reports to it. The analytics service hands every game fact
// to every provider; each provider sends what its service takes and ignores the rest.
class IAnalyticsProvider {
 public:
  virtual ~IAnalyticsProvider() = default;

  virtual void Initialize() = 0;
  virtual void LevelStart(int levelNumber, int levelID, int level_count, int restart_count,
                          int extra_time_counts, int level_random) = 0;
  virtual void LevelFinish(int levelNumber, int levelID, int level_count, const std::string& result,
                           int time, int spentLifes, int hintsCount, int errorsCount,
                           int restart_count, int extra_time_counts, int progress,
                           int level_random) = 0;
  virtual void LevelCompletedNumber(int levelCompletedNumber) = 0;
  virtual void TutorialStep(const std::string& stepName, int stepIndex) = 0;
  virtual void RateUs(const std::string& showReason, int rateResult) = 0;
  virtual void VideoAdsAvailable(const std::string& source, const std::string& adType,
                                 const std::string& result, bool connection) = 0;
  virtual void VideoAdsStarted(const std::string& adType, const std::string& placement,
                               const std::string& result, bool connection) = 0;
  virtual void VideoAdsWatch(const std::string& source, const std::string& adType,
                             const std::string& network, const std::string& result,
                             bool connection) = 0;
  // An ad revenue: the ad unit and the impression as the ad SDK describes it.
  virtual void Purchase(const std::string& adUnitId, const AdInfo& impressionData) = 0;
  virtual void MetaUpgraded(const std::string& areaNumber, const std::string& layerNumber) = 0;
};

// The operations a provider leaves alone do nothing.
class AnalyticsProviderBase : public IAnalyticsProvider {
 public:
  void LevelStart(int, int, int, int, int, int) override {}
  void LevelFinish(int, int, int, const std::string&, int, int, int, int, int, int, int,
                   int) override {}
  void LevelCompletedNumber(int) override {}
  void TutorialStep(const std::string&, int) override {}
  void RateUs(const std::string&, int) override {}
  void VideoAdsAvailable(const std::string&, const std::string&, const std::string&,
                         bool) override {}
  void VideoAdsStarted(const std::string&, const std::string&, const std::string&, bool) override {}
  void VideoAdsWatch(const std::string&, const std::string&, const std::string&, const std::string&,
                     bool) override {}
  void Purchase(const std::string&, const AdInfo&) override {}
  void MetaUpgraded(const std::string&, const std::string&) override {}
};

}  // namespace Analytics
