#include "game/services/AdsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "sdk/ads/AdMediationSdk.h"

AdsManager* AdsManager::Instance() {
  if (!_instance) _instance = FindObjectOfType<AdsManager>(true);
  return _instance.get();
}

void AdsManager::Awake() {
  _rewardConnection = AdMediationSdk::onRewardedAdReceivedReward.Subscribe(
      [this] { OnRewardedAdReceivedReward(); });
}

bool AdsManager::IsRewardVideoReady() const { return AdMediationSdk::IsRewardedAdReady(); }

bool AdsManager::ShowVideo(bool rewarded, const std::string& source,
                           std::function<void()> rewardCallback, bool /*ignoreTimeout*/) {
  if (rewardCallback) _rewardCallback = std::move(rewardCallback);
  _requests.push_back({rewarded, source});
  if (rewarded && AdMediationSdk::IsRewardedAdReady()) {
    AdMediationSdk::ShowRewardedAd();
    return true;
  }
  Debug::Log(std::string("Ads: no ") + (rewarded ? "rewarded" : "interstitial") +
             " advertisement for " + source);
  return false;
}

void AdsManager::OnRewardedAdReceivedReward() {
  // Taken out first: a reward event that arrives twice must not pay twice, and the callback may
  // itself ask for the next advertisement.
  auto callback = std::move(_rewardCallback);
  _rewardCallback = nullptr;
  if (callback) callback();
}
