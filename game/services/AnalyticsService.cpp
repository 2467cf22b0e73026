#include "game/services/AnalyticsService.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/services/YandexMetricaProvider.h"

namespace Analytics {

AnalyticsService* AnalyticsService::instance() {
  if (!_instance) _instance = FindObjectOfType<AnalyticsService>(true);
  return _instance.get();
}

void AnalyticsService::Start() {
  gameObject()->AddComponent<YandexMetricaProvider>()->Initialize();
}

void AnalyticsService::LevelStart(int levelNumber, int levelID, int level_count, int restart_count,
                                  int extra_time_counts, int /*level_random*/) {
  Record("level_start", {{"level_number", levelNumber},
                         {"level_id", levelID},
                         {"level_count", level_count},
                         {"restart_count", restart_count},
                         {"extra_time_counts", extra_time_counts}});
}

void AnalyticsService::LevelFinish(int levelNumber, int levelID, int level_count,
                                   const std::string& result, int time, int spentLifes,
                                   int hintsCount, int errorsCount, int restart_count,
                                   int extra_time_counts, int progress, int /*level_random*/) {
  Record("level_finish", {{"level_number", levelNumber},
                          {"level_id", levelID},
                          {"level_count", level_count},
                          {"result", result},
                          {"time", time},
                          {"spent_lifes", spentLifes},
                          {"hints_count", hintsCount},
                          {"errors_count", errorsCount},
                          {"restart_count", restart_count},
                          {"extra_time_counts", extra_time_counts},
                          {"progress", progress}});
}

void AnalyticsService::LevelCompletedNumber(int levelCompletedNumber) {
  Record(Format("level_{0}_achieved", levelCompletedNumber), nlohmann::ordered_json::object());
}

void AnalyticsService::Record(std::string name, nlohmann::ordered_json parameters) {
  Debug::Log("Analytics: " + name + " " + parameters.dump());
  _events.push_back({std::move(name), std::move(parameters)});
}

}  // namespace Analytics
