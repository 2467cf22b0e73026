#include "game/services/AdsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

AdsManager* AdsManager::Instance() {
  if (!_instance) _instance = FindObjectOfType<AdsManager>(true);
  return _instance.get();
}

bool AdsManager::ShowVideo(bool rewarded, const std::string& source,
                           std::function<void()> /*rewardCallback*/, bool /*ignoreTimeout*/) {
  Debug::Log(std::string("Ads: no ") + (rewarded ? "rewarded" : "interstitial") +
             " advertisement for " + source);
  _requests.push_back({rewarded, source});
  return false;
}
