#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Analytics {

// One event as it would leave the game: its name and its parameters.
struct AnalyticsEvent {
  std::string name;
  nlohmann::ordered_json parameters;
};

// The one entry point for analytics events. No provider sends anything yet: each event is kept
// in memory and logged, and the metrics provider is started at once for its readiness flag.
class AnalyticsService : public Component {
 public:
  static AnalyticsService* instance();

  // Set by start-up once the consent flow has ended. Nothing reads them yet: no provider waits
  // for consent so far.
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

  const std::vector<AnalyticsEvent>& Events() const { return _events; }

  void Start() override;

 private:
  void Record(std::string name, nlohmann::ordered_json parameters);

  std::vector<AnalyticsEvent> _events;
  static inline Ref<AnalyticsService> _instance;
};

}  // namespace Analytics
