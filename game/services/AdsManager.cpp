/*
 * Drives advertising from SDK start to reward. Start subscribes and initialises the mediation SDK;
 * its event starts header bidding and, a frame later, AllInit subscribes to the formats and makes
 * the first requests, whose bids are passed on before the load. ShowVideo then applies the rules,
 * pauses the music and shows an advertisement, and the SDK's events report the outcome, load the
 * next one and resume the music. The request's source, the click flag, the pending reward and the
 * last interstitial's time are shared between ShowVideo and those event handlers.
 */
#include "game/services/AdsManager.h"

#include "engine/core/Configuration.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/NumberText.h"
#include "game/foundation/GameSettings.h"
#include "game/foundation/MusicController.h"
#include "game/persistence/UserDBManager.h"
#include "game/services/AnalyticsService.h"
#include "game/startup/GameLoader.h"
#include "sdk/ads/AdMediationSdk.h"

namespace {
constexpr float kReloadDelaySeconds = 3;
constexpr int kVideoBidWidth = 320, kVideoBidHeight = 480;
constexpr int kTabletBannerWidth = 728, kTabletBannerHeight = 90;
constexpr int kPhoneBannerWidth = 320, kPhoneBannerHeight = 50;
constexpr const char* kRefreshParameter = "ad_refresh_seconds";
constexpr const char* kInterstitial = "interstitial";
constexpr const char* kRewarded = "rewarded";
// Sent as the priority beside a result, rising from canceled through watched to clicked.
constexpr int kCanceled = 1, kWatched = 2, kClicked = 3;

// Falls back to default parameters when there are no settings. It is read afresh on each call, but
// the interstitial delay is copied once, in Start.
AdsParametres Parametres() {
  const auto settings = GameSettings::Instance();
  return settings ? settings->adsParametres : AdsParametres();
}

Analytics::AnalyticsService* AnalyticsOrNull() { return Analytics::AnalyticsService::instance(); }
}  // namespace

AdsManager* AdsManager::Instance() {
  // The search runs only while the reference is empty; after that the found manager is reused.
  if (!_instance) _instance = FindObjectOfType<AdsManager>(true);
  return _instance.get();
}

void AdsManager::Start() {
  InterstitialDelay = Parametres().interstitialDelay;
  // Backdating by the delay lets the first interstitial pass the time gate at once: with a delay
  // of 60 a start at 12:00:00 is stamped 11:59:00, and 60 elapsed seconds are enough.
  _lastInterstitialTime = DateTime::Now().AddSeconds(-InterstitialDelay);
  const Ref<AdsManager> self(this);
  // Subscribed before InitializeSdk is called, so the initialised event cannot arrive with nobody
  // listening. The key is likewise set before initialising.
  _connections.emplace_back(
      AdMediationSdk::OnSdkInitializedEvent.Subscribe([self](AdMediationSdk::SdkConfiguration) {
        if (self) self->OnSdkInitialized();
      }));
  AdMediationSdk::SetSdkKey(Configuration::GetString(SdkKeySetting));
  AdMediationSdk::InitializeSdk();
}

void AdsManager::OnSdkInitialized() {
  Debug::Log("Ads: the ad SDK's initialised event arrived");
  AdMediationSdk::SetCreativeDebuggerEnabled(false);
  StartCoroutine(WaitForGPDRHandle());
}

// The one wait here is a single frame, between starting the bidding SDK and the first bid
// requests.
Routine AdsManager::WaitForGPDRHandle() {
  HeaderBiddingSdk::Initialize(appId);
  HeaderBiddingSdk::SetMediationMode(true);
  co_await WaitFrame{};
  AllInit();
}

void AdsManager::AllInit() {
  // AllInit is public, so it may be called again; a second run would subscribe twice and have each
  // event handled and reported twice.
  if (_allInited) return;
  _allInited = true;
  InitInterstitial();
  InitRewarded();
  InitBanner();
}

// The handlers are attached before the first request, so its result is not missed. They capture a
// Ref and do nothing once it is empty.
void AdsManager::InitInterstitial() {
  const Ref<AdsManager> self(this);
  auto& events = AdMediationSdk::Interstitial;
  _connections.emplace_back(events.OnAdDisplayedEvent.Subscribe([self](std::string, AdInfo info) {
    if (self) self->OnInterstitialDisplayed(info);
  }));
  _connections.emplace_back(events.OnAdLoadedEvent.Subscribe([](std::string, AdInfo) {}));
  _connections.emplace_back(events.OnAdLoadFailedEvent.Subscribe([self](std::string, AdErrorInfo) {
    if (self) self->OnInterstitialLoadFailed();
  }));
  _connections.emplace_back(
      events.OnAdDisplayFailedEvent.Subscribe([self](std::string, AdErrorInfo, AdInfo) {
        if (self) self->OnInterstitialDisplayFailed();
      }));
  _connections.emplace_back(events.OnAdHiddenEvent.Subscribe([self](std::string, AdInfo info) {
    if (self) self->OnInterstitialHidden(info);
  }));
  _connections.emplace_back(events.OnAdClickedEvent.Subscribe([self](std::string, AdInfo info) {
    if (self) self->OnInterstitialClicked(info);
  }));
  auto paid = [self](std::string adUnitId, AdInfo info) {
    if (self) self->OnAdPaidEvent(adUnitId, info);
  };
  _connections.emplace_back(events.OnAdRevenuePaidEvent.Subscribe(paid));
  // Medium-rectangle revenue is forwarded here because that format has no setup of its own.
  _connections.emplace_back(AdMediationSdk::MRec.OnAdRevenuePaidEvent.Subscribe(paid));
  RequestInterstitialVideo();
}

void AdsManager::InitRewarded() {
  const Ref<AdsManager> self(this);
  auto& events = AdMediationSdk::Rewarded;
  _connections.emplace_back(events.OnAdLoadedEvent.Subscribe([](std::string, AdInfo) {}));
  _connections.emplace_back(events.OnAdLoadFailedEvent.Subscribe([self](std::string, AdErrorInfo) {
    if (self) self->OnRewardedLoadFailed();
  }));
  _connections.emplace_back(
      events.OnAdDisplayFailedEvent.Subscribe([self](std::string, AdErrorInfo, AdInfo) {
        if (self) self->OnRewardedDisplayFailed();
      }));
  _connections.emplace_back(events.OnAdDisplayedEvent.Subscribe([self](std::string, AdInfo info) {
    if (self) self->OnRewardedDisplayed(info);
  }));
  _connections.emplace_back(events.OnAdClickedEvent.Subscribe([self](std::string, AdInfo info) {
    if (self) self->OnRewardedClicked(info);
  }));
  _connections.emplace_back(events.OnAdHiddenEvent.Subscribe([self](std::string, AdInfo info) {
    if (self) self->OnRewardedHidden(info);
  }));
  _connections.emplace_back(events.OnAdReceivedRewardEvent.Subscribe([self](std::string, AdInfo) {
    if (self) self->OnRewardedReceivedReward();
  }));
  _connections.emplace_back(
      events.OnAdRevenuePaidEvent.Subscribe([self](std::string adUnitId, AdInfo info) {
        if (self) self->OnAdPaidEvent(adUnitId, info);
      }));
  RequestRewardedVideo();
}

void AdsManager::InitBanner() {
  const Ref<AdsManager> self(this);
  auto& events = AdMediationSdk::Banner;
  _connections.emplace_back(events.OnAdLoadedEvent.Subscribe([](std::string, AdInfo) {}));
  _connections.emplace_back(events.OnAdLoadFailedEvent.Subscribe([](std::string, AdErrorInfo) {}));
  _connections.emplace_back(
      events.OnAdRevenuePaidEvent.Subscribe([self](std::string adUnitId, AdInfo info) {
        if (self) self->OnAdPaidEvent(adUnitId, info);
      }));
  RequestBanner();
}

namespace {
// The bid, or why there is none, goes to the mediation SDK with the ad unit; then `then` runs.
std::shared_ptr<HeaderBiddingSdk::AdRequest> BidRequest(HeaderBiddingSdk::Format format, int width,
                                                        int height, const std::string& slotId,
                                                        const std::string& adUnitId,
                                                        std::function<void()> then) {
  auto request = std::make_shared<HeaderBiddingSdk::AdRequest>(format, width, height, slotId);
  // The ad unit and the continuation are captured by value, as the answer can come after
  // BidRequest has returned. Both outcomes run the continuation, so a failed bid still leads to a
  // normal load.
  request->onSuccess = [adUnitId, then](const std::string& bidResponse) {
    AdMediationSdk::SetLocalExtraParameter(adUnitId, AdMediationSdk::BidResponseKey, bidResponse);
    then();
  };
  request->onFailure = [adUnitId, then](const std::string& error) {
    AdMediationSdk::SetLocalExtraParameter(adUnitId, AdMediationSdk::BidErrorKey, error);
    then();
  };
  // Started only after both callbacks are set. The caller keeps the returned pointer in a member
  // until the continuation resets it.
  request->LoadAd();
  return request;
}
}  // namespace

// Header bidding runs for the first request only; the flag is cleared before the bid starts.
// Reloads after a show or a failure call LoadInterstitial directly and skip bidding.
void AdsManager::RequestInterstitialVideo() {
  if (!isFirstVideoInterstitialRequest) {
    LoadInterstitial();
    return;
  }
  isFirstVideoInterstitialRequest = false;
  const Ref<AdsManager> self(this);
  interstitialVideoAdRequest =
      BidRequest(HeaderBiddingSdk::Format::Video, kVideoBidWidth, kVideoBidHeight,
                 InterstitialVideoSlotId, InterstitialAdUnitId, [self] {
                   if (!self) return;
                   self->interstitialVideoAdRequest.reset();
                   self->LoadInterstitial();
                 });
}

void AdsManager::RequestRewardedVideo() {
  if (!isFirstRewardedVideoRequest) {
    LoadRewardedAd();
    return;
  }
  isFirstRewardedVideoRequest = false;
  const Ref<AdsManager> self(this);
  rewardedVideoAdRequest =
      BidRequest(HeaderBiddingSdk::Format::Video, kVideoBidWidth, kVideoBidHeight,
                 RewardedVideoSlotId, RewardedAdUnitId, [self] {
                   if (!self) return;
                   self->rewardedVideoAdRequest.reset();
                   self->LoadRewardedAd();
                 });
}

// The bid's size follows the device: 728 by 90 on a tablet, 320 by 50 otherwise. The banner is
// created only when the bid has been answered, whether it succeeded or failed.
void AdsManager::RequestBanner() {
  const bool tablet = AdMediationSdk::IsTablet();
  const Ref<AdsManager> self(this);
  bannerAdRequest = BidRequest(
      HeaderBiddingSdk::Format::Banner, tablet ? kTabletBannerWidth : kPhoneBannerWidth,
      tablet ? kTabletBannerHeight : kPhoneBannerHeight, BannerSlotId, BannerAdUnitId, [self] {
        if (!self) return;
        self->bannerAdRequest.reset();
        self->CreateBanner();
      });
}

void AdsManager::CreateBanner() {
  AdMediationSdk::CreateBanner(BannerAdUnitId, AdMediationSdk::BannerPosition::BottomCenter);
  const std::string refresh = NumberText::ToString(Parametres().bannerRefreshDelay);
  AdMediationSdk::SetBannerExtraParameter(BannerAdUnitId, kRefreshParameter, refresh);
  AdMediationSdk::SetMRecExtraParameter(BannerAdUnitId, kRefreshParameter, refresh);
}

void AdsManager::LoadRewardedAd() { AdMediationSdk::LoadRewardedAd(RewardedAdUnitId); }
void AdsManager::LoadInterstitial() { AdMediationSdk::LoadInterstitial(InterstitialAdUnitId); }

bool AdsManager::IsRewardVideoReady() const {
  return AdMediationSdk::IsRewardedAdReady(RewardedAdUnitId);
}

void AdsManager::ShowBanner() { AdMediationSdk::ShowBanner(BannerAdUnitId); }
void AdsManager::HideBanner() { AdMediationSdk::HideBanner(BannerAdUnitId); }

// Ticks are tenths of a microsecond, so dividing by 1e7 gives seconds: 450,000,000 ticks are 45
// seconds, which fails a delay of 60. The minimum date means that no time has been recorded, and
// passes.
bool AdsManager::InterstitialTimeGatePasses() const {
  if (_lastInterstitialTime == DateTime::MinValue()) return true;
  const double elapsed =
      static_cast<double>(DateTime::Now().Ticks() - _lastInterstitialTime.Ticks()) / 1e7;
  return elapsed >= InterstitialDelay;
}

bool AdsManager::ShowVideo(bool rewarded, const std::string& source,
                           std::function<void()> rewardCallback, bool ignoreTimeout) {
  // A null callback leaves an earlier one pending instead of clearing it.
  if (rewardCallback) _rewardCallback = std::move(rewardCallback);
  _source = source;
  auto* analytics = AnalyticsOrNull();
  if (rewarded) {
    // Leaves before the click flag, the analytics and the music are touched, so a refused request
    // needs nothing undone.
    if (!IsRewardVideoReady()) return false;
    _canClick = true;
    if (analytics) {
      analytics->VideoAdsAvailable(source, kRewarded, "success");
      analytics->VideoAdsStarted(kRewarded, source, "start");
    }
    PauseMusic();
    AdMediationSdk::ShowRewardedAd(RewardedAdUnitId);
    return true;
  }
  // With no user loaded the count is 0. If interstitials appear from level 3, a player with 2
  // completed levels is skipped and one with 3 is not. ignoreTimeout lifts the time gate but not
  // this level rule.
  const int completed =
      UserDBManager::user ? UserDBManager::user->Current().levelCompleteCount.GetValue() : 0;
  if ((!InterstitialTimeGatePasses() && !ignoreTimeout) ||
      completed < Parametres().interstitialAppearsLevel) {
    return true;
  }
  if (!AdMediationSdk::IsInterstitialReady(InterstitialAdUnitId)) {
    if (!_isPlayerWatchInterstitial && analytics) {
      analytics->VideoAdsAvailable(source, kInterstitial, "not_available");
    }
    return false;
  }
  // Opens the way for one click report for this advertisement; the click handler closes it again.
  _canClick = true;
  _isPlayerWatchInterstitial = true;
  if (analytics) {
    analytics->VideoAdsAvailable(source, kInterstitial, "success");
    analytics->VideoAdsStarted(kInterstitial, source, "start");
  }
  // Stamped already at the show call, then again when the advertisement is displayed, clicked and
  // hidden, so the delay counts from the latest of these moments.
  _lastInterstitialTime = DateTime::Now();
  // Paused before the show call, which is why a failed display must resume the music as well as a
  // closed advertisement.
  PauseMusic();
  AdMediationSdk::ShowInterstitial(InterstitialAdUnitId);
  return true;
}

void AdsManager::Report(const char* adType, const AdInfo& info, const char* result, int priority) {
  if (auto* analytics = AnalyticsOrNull()) {
    analytics->VideoAdsWatch(_source, adType, info.networkName, result, priority);
  }
}

void AdsManager::OnInterstitialDisplayed(const AdInfo& info) {
  _lastInterstitialTime = DateTime::Now();
  _isPlayerWatchInterstitial = false;
  // Reported as canceled as soon as it appears; a later close reports watched, and a click reports
  // clicked, with higher priorities. A click that came first suppresses this report.
  if (_canClick) Report(kInterstitial, info, "canceled", kCanceled);
}

void AdsManager::OnInterstitialLoadFailed() {
  // Each failed load schedules another try 3 seconds later, so retries go on for as long as
  // loading fails.
  Invoke("LoadInterstitial", kReloadDelaySeconds, [this] { LoadInterstitial(); });
}

void AdsManager::OnInterstitialDisplayFailed() {
  ResumeMusic();
  LoadInterstitial();
}

void AdsManager::OnInterstitialHidden(const AdInfo& info) {
  Report(kInterstitial, info, "watched", kWatched);
  LoadInterstitial();
  ResumeMusic();
  _isPlayerWatchInterstitial = false;
  _lastInterstitialTime = DateTime::Now();
}

void AdsManager::OnInterstitialClicked(const AdInfo& info) {
  // Only the first click is reported, since the flag stays down until ShowVideo raises it again.
  // The reload and the time stamp happen on repeated clicks too.
  if (_canClick) {
    _canClick = false;
    Report(kInterstitial, info, "clicked", kClicked);
  }
  LoadInterstitial();
  _lastInterstitialTime = DateTime::Now();
}

void AdsManager::OnRewardedLoadFailed() {
  Invoke("LoadRewardedAd", kReloadDelaySeconds, [this] { LoadRewardedAd(); });
}

void AdsManager::OnRewardedDisplayFailed() {
  ResumeMusic();
  LoadRewardedAd();
}

void AdsManager::OnRewardedDisplayed(const AdInfo& info) {
  if (_canClick) {
    Report(kRewarded, info, _rewardCallback ? "canceled" : "watched", kCanceled);
  }
}

void AdsManager::OnRewardedClicked(const AdInfo& info) {
  if (!_canClick) return;
  _canClick = false;
  Report(kRewarded, info, "clicked", kClicked);
}

// Closing does not pay the reward or drop the callback, so a reward event that arrives after the
// close can still run it.
void AdsManager::OnRewardedHidden(const AdInfo& info) {
  Report(kRewarded, info, "watched", kWatched);
  LoadRewardedAd();
  ResumeMusic();
}

void AdsManager::OnRewardedReceivedReward() {
  // Taken out first: a reward event that arrives twice must not pay twice, and the callback may
  // itself ask for the next advertisement.
  auto callback = std::move(_rewardCallback);
  // A moved-from std::function is valid but its content is unspecified, so it is cleared
  // explicitly.
  _rewardCallback = nullptr;
  if (callback) callback();
}

// Shared by the interstitial, medium-rectangle, rewarded and banner revenue events; without
// analytics the event is dropped.
void AdsManager::OnAdPaidEvent(const std::string& adUnitId, const AdInfo& impressionData) {
  if (auto* analytics = AnalyticsOrNull()) analytics->Purchase(adUnitId, impressionData);
}

void AdsManager::PauseMusic() {
  if (_musicPausedForAd) return;
  GameLoader* loader = GameLoader::instance();
  MusicController* music = loader ? loader->MusicController.get() : nullptr;
  if (!music) return;
  // Set only once a music controller is found, so ResumeMusic never resumes music that was not
  // paused here. The check at the top keeps a second request from pausing twice.
  _musicPausedForAd = true;
  music->Pause();
}

void AdsManager::ResumeMusic() {
  if (!_musicPausedForAd) return;
  // Cleared before the lookup, so a further end event does nothing, and a missing controller does
  // not leave the flag set and block the next pause.
  _musicPausedForAd = false;
  GameLoader* loader = GameLoader::instance();
  if (MusicController* music = loader ? loader->MusicController.get() : nullptr) music->Resume();
}
