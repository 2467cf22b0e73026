/*
 * Turns game events into named JSON reports for the metrics SDK. Each report method takes its base
 * object from DefaultParameters, which also sends a profile report, then adds its own keys and
 * passes the result to MetricsSdk. Level reports are flushed straight away, while the others stay
 * in the SDK's buffer. Initialize starts a routine that sets the profile id once the player's
 * record is ready and then raises Activated. The report methods here do not test that flag, so
 * holding a report back until then is up to the caller.
 */
#include "game/services/YandexMetricaProvider.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/device/SystemInfo.h"
#include "engine/text/Format.h"
#include "game/persistence/UserDBManager.h"
#include "sdk/analytics/MetricsSdk.h"

namespace {
using Parameters = nlohmann::ordered_json;

// Every report starts here: the profile says the player is no payer, and so does the event.
Parameters DefaultParameters() {
  // This sends something as well as building the object, so call the function once per report.
  MetricsSdk::ReportUserProfile({{"payer", false}});
  // A braced list of pairs whose first element is a string becomes a JSON object, here
  // {"payer":false}. The ordered type keeps keys in insertion order, so "payer" comes first.
  return {{"payer", false}};
}

// The level reports are wanted at once, not with the next batch.
void ReportAndFlush(const char* event, const Parameters& parameters) {
  // The event has to be in the buffer before the flush, or it would wait for a later one.
  MetricsSdk::ReportEvent(event, parameters);
  MetricsSdk::SendEventsBuffer();
}
}  // namespace

void YandexMetricaProvider::Initialize() {
  // The static initializer runs once per process, so a repeated Initialize does not register the
  // hook again. The comma expression only supplies a value to store.
  static const bool registered = (Engine::AddResetHook(&EndOfRun), true);
  (void)registered;
  StartCoroutine(ActivateWhenUserLoaded());
}

Routine YandexMetricaProvider::ActivateWhenUserLoaded() {
  // The null test comes first because the user table may not exist yet when the routine starts.
  while (!(UserDBManager::user && UserDBManager::user->Current().firstInitDone)) {
    co_await WaitFrame{};
  }
  // The id is set before the flag, so a report that waits for Activated goes out after the profile
  // has its id.
  MetricsSdk::SetUserProfileID(SystemInfo::deviceUniqueIdentifier());
  Activated = true;
}

// The flag is static and outlives the component, so it has to be lowered by hand between runs.
void YandexMetricaProvider::EndOfRun() { Activated = false; }

// The last argument is part of the interface but is not reported.
void YandexMetricaProvider::LevelStart(int levelNumber, int levelID, int level_count,
                                       int restart_count, int extra_time_counts,
                                       int /*level_random*/) {
  Parameters parameters = DefaultParameters();
  parameters["level_number"] = levelNumber;
  parameters["level_id"] = levelID;
  parameters["level_count"] = level_count;
  parameters["restart_count"] = restart_count;
  parameters["extra_time_counts"] = extra_time_counts;
  ReportAndFlush("level_start", parameters);
}

void YandexMetricaProvider::LevelFinish(int levelNumber, int levelID, int level_count,
                                        const std::string& result, int time, int spentLifes,
                                        int hintsCount, int errorsCount, int restart_count,
                                        int extra_time_counts, int progress, int /*level_random*/) {
  Parameters parameters = DefaultParameters();
  parameters["level_number"] = levelNumber;
  parameters["level_id"] = levelID;
  parameters["level_count"] = level_count;
  parameters["result"] = result;
  parameters["time"] = time;
  parameters["spent_lifes"] = spentLifes;
  parameters["hints_count"] = hintsCount;
  parameters["errors_count"] = errorsCount;
  parameters["restart_count"] = restart_count;
  parameters["extra_time_counts"] = extra_time_counts;
  parameters["progress"] = progress;
  ReportAndFlush("level_finish", parameters);
}

void YandexMetricaProvider::TutorialStep(const std::string& stepName, int stepIndex) {
  // The profile report is made; the tutorial event alone goes without "payer".
  Parameters parameters = DefaultParameters();
  parameters = Parameters::object();
  // The index is padded to two digits, so step 3 named "intro" is sent as "03_intro" and names
  // sort in step order up to 99.
  parameters["step_name"] = Format("{0:00}_{1}", stepIndex, stepName);
  MetricsSdk::ReportEvent("tutorial", parameters);
}

void YandexMetricaProvider::RateUs(const std::string& showReason, int rateResult) {
  Parameters parameters = DefaultParameters();
  parameters["show_reason"] = showReason;
  parameters["rate_result"] = rateResult;
  MetricsSdk::ReportEvent("rate_us", parameters);
}

void YandexMetricaProvider::VideoAdsAvailable(const std::string& source, const std::string& adType,
                                              const std::string& result, bool connection) {
  Parameters parameters = DefaultParameters();
  // The source goes out under the key "placement", the same key that VideoAdsStarted uses.
  parameters["placement"] = source;
  parameters["ad_type"] = adType;
  parameters["result"] = result;
  parameters["connection"] = connection;
  MetricsSdk::ReportEvent("video_ads_available", parameters);
}

// The ad type comes first here, whereas the other two advertisement reports take the source first.
// Both are strings, so the compiler will not catch a swap.
void YandexMetricaProvider::VideoAdsStarted(const std::string& adType, const std::string& placement,
                                            const std::string& result, bool connection) {
  Parameters parameters = DefaultParameters();
  parameters["placement"] = placement;
  parameters["ad_type"] = adType;
  parameters["result"] = result;
  parameters["connection"] = connection;
  MetricsSdk::ReportEvent("video_ads_started", parameters);
}

void YandexMetricaProvider::VideoAdsWatch(const std::string& source, const std::string& adType,
                                          const std::string& network, const std::string& result,
                                          bool connection) {
  Parameters parameters = DefaultParameters();
  parameters["placement"] = source;
  parameters["ad_type"] = adType;
  parameters["network"] = network;
  parameters["result"] = result;
  parameters["connection"] = connection;
  MetricsSdk::ReportEvent("video_ads_watch", parameters);
}

void YandexMetricaProvider::MetaUpgraded(const std::string& areaNumber,
                                         const std::string& layerNumber) {
  Parameters parameters = DefaultParameters();
  parameters["area_number"] = areaNumber;
  parameters["layer_number"] = layerNumber;
  MetricsSdk::ReportEvent("meta_layer_upgraded", parameters);
}
