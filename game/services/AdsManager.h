#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "engine/time/DateTime.h"
#include "sdk/ads/AdInfo.h"
#include "sdk/ads/HeaderBiddingSdk.h"

// The game's one door to advertising. It starts the ad-mediation SDK on its first frame (with
// the key from the configuration, "ads.sdkKey"), keeps one interstitial, one rewarded and one
// banner unit loaded, runs header bidding on the first request of each, decides whether an
// interstitial may show, hands a rewarded advertisement's reward back once, pauses the music
// while a full-screen advertisement is up, and forwards every ad event and revenue to analytics.
// A placement names the request for analytics only; the ad SDK never sees it.
class AdsManager : public Component {
 public:
  static constexpr const char* RewardedAdUnitId = "a1e7c3b9f2d8406e";
  static constexpr const char* InterstitialAdUnitId = "7c0b5e2d9a3f18c4";
  static constexpr const char* BannerAdUnitId = "e3f9a0c7b5d2146a";
  static constexpr const char* appId = "3b1e7d04-2c8f-4a95-8e60-1f9a2d7c5b43";
  static constexpr const char* RewardedVideoSlotId = "c4a2e817-5d3b-4f06-b7e9-0a6c3d82f519";
  static constexpr const char* InterstitialVideoSlotId = "5f8d2a17-9e4c-4b60-a3d1-7c5e0b9f2846";
  static constexpr const char* BannerSlotId = "e7b05c92-4a1d-4c38-9f25-6d0e8b1a7c36";
  static constexpr const char* SdkKeySetting = "ads.sdkKey";

  static AdsManager* Instance();

  // The least time between two interstitials, in seconds; set on the first frame.
  double InterstitialDelay = 60;

  // False only when no loaded advertisement was available; an interstitial that the rules skip
  // returns true. A rewarded request keeps its callback, even when nothing is shown, until the
  // reward runs it or the next request with a callback replaces it.
  bool ShowVideo(bool rewarded, const std::string& source, std::function<void()> rewardCallback,
                 bool ignoreTimeout);
  bool IsRewardVideoReady() const;
  void ShowBanner();
  void HideBanner();
  // Subscribes to the three formats and requests them; runs once.
  void AllInit();
  void LoadRewardedAd();
  void LoadInterstitial();

  void Start() override;

 private:
  Routine WaitForGPDRHandle();
  void OnSdkInitialized();
  void InitInterstitial();
  void InitRewarded();
  void InitBanner();
  void RequestInterstitialVideo();
  void RequestRewardedVideo();
  void RequestBanner();
  void CreateBanner();

  void OnInterstitialDisplayed(const AdInfo& info);
  void OnInterstitialLoadFailed();
  void OnInterstitialDisplayFailed();
  void OnInterstitialHidden(const AdInfo& info);
  void OnInterstitialClicked(const AdInfo& info);
  void OnRewardedLoadFailed();
  void OnRewardedDisplayFailed();
  void OnRewardedDisplayed(const AdInfo& info);
  void OnRewardedClicked(const AdInfo& info);
  void OnRewardedHidden(const AdInfo& info);
  void OnRewardedReceivedReward();
  void OnAdPaidEvent(const std::string& adUnitId, const AdInfo& impressionData);

  // The outcome of the advertisement of the latest request, for analytics.
  void Report(const char* adType, const AdInfo& info, const char* result, int priority);
  bool InterstitialTimeGatePasses() const;
  void PauseMusic();
  void ResumeMusic();

  bool isFirstVideoInterstitialRequest = true;
  bool isFirstRewardedVideoRequest = true;
  std::shared_ptr<HeaderBiddingSdk::AdRequest> interstitialVideoAdRequest;
  std::shared_ptr<HeaderBiddingSdk::AdRequest> rewardedVideoAdRequest;
  std::shared_ptr<HeaderBiddingSdk::AdRequest> bannerAdRequest;
  DateTime _lastInterstitialTime = DateTime::MinValue();
  std::function<void()> _rewardCallback;
  std::string _source;
  bool _canClick = false;
  bool _isPlayerWatchInterstitial = false;
  bool _allInited = false;
  // The music is paused once for an advertisement and resumed once when it ends.
  bool _musicPausedForAd = false;
  std::vector<ScopedConnection> _connections;

  static inline Ref<AdsManager> _instance;
};
