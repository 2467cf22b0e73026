#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

// The advertisement entry point. Rewarded advertisements come from the ad-mediation SDK, which
// hands their reward back here; no interstitial is ever loaded yet. Every request is kept.
class AdsManager : public Component {
 public:
  struct VideoRequest {
    bool rewarded;
    std::string source;
  };

  static AdsManager* Instance();

  // Whether the ad SDK holds a loaded rewarded advertisement.
  bool IsRewardVideoReady() const;
  // False when no loaded advertisement was available. A rewarded request keeps its callback, even
  // when nothing is shown, until the reward runs it or the next request replaces it.
  bool ShowVideo(bool rewarded, const std::string& source, std::function<void()> rewardCallback,
                 bool ignoreTimeout);

  const std::vector<VideoRequest>& Requests() const { return _requests; }

  void Awake() override;

 private:
  void OnRewardedAdReceivedReward();

  std::vector<VideoRequest> _requests;
  std::function<void()> _rewardCallback;
  ScopedConnection _rewardConnection;
  static inline Ref<AdsManager> _instance;
};
