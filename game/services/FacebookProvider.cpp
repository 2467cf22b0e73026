/*
 * Activates the app with the social SDK and gathers ad revenue into batches. Initialize loads the
 * open batch from the preferences, and Purchase adds to it, sends it when full and stores what is
 * left. Initialize has to come before the first Purchase, because it overwrites both running
 * totals.
 */
#include "game/services/FacebookProvider.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Math.h"
#include "engine/time/Time.h"
#include "sdk/analytics/SocialAppEventsSdk.h"

namespace {
constexpr double kLeastBatchValue = 0.01;
}

void FacebookProvider::Initialize() {
  _amountOfAds = PlayerPrefs::GetInt(AmountOfAdsKey, 0);
  _totalRevenue = PlayerPrefs::GetFloat(TotalRevenueKey, 0);
  // An SDK that is already up is not initialised twice, but the activation is still reported, as
  // it is in the callback below.
  if (SocialAppEventsSdk::IsInitialized()) {
    Debug::Log("FacebookProvider: the SDK is already initialised");
    SocialAppEventsSdk::ActivateApp();
    return;
  }
  SocialAppEventsSdk::Init(
      [] {
        if (SocialAppEventsSdk::IsInitialized()) {
          SocialAppEventsSdk::ActivateApp();
          Debug::Log("FacebookProvider: the SDK is initialised");
        } else {
          Debug::LogError("FacebookProvider: the SDK failed to initialise");
        }
      },
      // The SDK's own screens stop the game while they cover it.
      [](bool isGameShown) { Time::timeScale = isGameShown ? 1.f : 0.f; });
}

void FacebookProvider::Purchase(const std::string& /*adUnitId*/, const AdInfo& impressionData) {
  if (impressionData.revenue == -1) {
    Debug::LogError("FacebookProvider: a revenue of -1 came; nothing is sent");
    return;
  }
  // Banner revenue is not counted.
  if (impressionData.adFormat != "REWARDED" && impressionData.adFormat != "INTER") return;
  _totalRevenue += impressionData.revenue;
  _amountOfAds += 1;
  if (_amountOfAds >= AdsInBatch) {
    // The sum is rounded to cents and raised to at least 0.01. A batch of 0.1278 is sent as 0.13,
    // and twenty impressions of 0.0001 sum to 0.002, round to 0 and are sent as 0.01.
    const double value = std::max(Math::Round(_totalRevenue, 2), kLeastBatchValue);
    SocialAppEventsSdk::LogAppEvent(
        "fb_mobile_purchase", static_cast<float>(value),
        {{"fb_content_id", impressionData.networkName}, {"fb_currency", "USD"}});
    // Cleared before the save below, so that a batch already sent is not loaded and sent again
    // after a restart.
    _totalRevenue = 0;
    _amountOfAds = 0;
  }
  PlayerPrefs::SetFloat(TotalRevenueKey, static_cast<float>(_totalRevenue));
  PlayerPrefs::SetInt(AmountOfAdsKey, _amountOfAds);
  // Written through at once: a batch must survive the app being killed.
  PlayerPrefs::Save();
}
