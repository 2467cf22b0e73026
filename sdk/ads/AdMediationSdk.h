#pragma once
#include <map>
#include <string>

#include "engine/events/Event.h"
#include "sdk/ads/AdInfo.h"
#include "sdk/ads/AdScript.h"

class AdPanel;

// Stand-in for the ad-mediation SDK, behind the calls a game makes of the real one. It starts a
// moment after InitializeSdk (with an SDK key set), loads one advertisement per ad unit at a time,
// shows interstitial and rewarded advertisements in a full-screen panel over the game (AdPanel),
// keeps the banner as a strip at the bottom of the screen that refreshes itself, and pays a
// revenue for every impression. Its events arrive on the main thread, as a later frame begins,
// never inside the call that caused them. No network is asked: what loads and shows give is
// scripted (Scripted()), with defaults under which everything fills and plays; the viewer's part
// (clicking, closing early, waiting for the reward) is done by tapping the panel.
// Not done: real networks and creatives, waterfalls and floors, the creative debugger (only its
// switch is kept), banner clicks, and medium rectangles beyond their extra parameters.
class AdMediationSdk {
 public:
  struct AdEvents {
    Event<std::string, AdInfo> OnAdLoadedEvent;
    Event<std::string, AdErrorInfo> OnAdLoadFailedEvent;
    Event<std::string, AdInfo> OnAdDisplayedEvent;
    Event<std::string, AdErrorInfo, AdInfo> OnAdDisplayFailedEvent;
    Event<std::string, AdInfo> OnAdHiddenEvent;
    Event<std::string, AdInfo> OnAdClickedEvent;
    Event<std::string, AdInfo> OnAdRevenuePaidEvent;
    // Rewarded advertisements only.
    Event<std::string, AdInfo> OnAdReceivedRewardEvent;
  };
  struct SdkConfiguration {
    std::string countryCode;
  };
  enum class BannerPosition { BottomCenter };

  static inline Event<SdkConfiguration> OnSdkInitializedEvent;
  static inline AdEvents Interstitial;
  static inline AdEvents Rewarded;
  static inline AdEvents Banner;
  static inline AdEvents MRec;

  // The local extra parameters under which a header-bidding answer is handed over.
  static constexpr const char* BidResponseKey = "header_bidding_response";
  static constexpr const char* BidErrorKey = "header_bidding_error";
  // How the mediation platform names itself in revenue reports.
  static constexpr const char* PlatformName = "Quayside Mediation";
  static constexpr const char* PlatformSdkName = "quayside_mediation_sdk";

  // The key is kept for the SDK's own use only: never logged, recorded or handed back.
  static void SetSdkKey(const std::string& sdkKey);
  // Without a key the SDK logs an error and never reports itself initialised.
  static void InitializeSdk();
  static bool IsInitialized();
  static SdkConfiguration GetSdkConfiguration();
  static void SetCreativeDebuggerEnabled(bool enabled);
  static bool IsTablet();
  static void SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                     const std::string& value);

  static void LoadInterstitial(const std::string& adUnitId);
  static bool IsInterstitialReady(const std::string& adUnitId);
  static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "",
                               const std::string& customData = "");
  static void LoadRewardedAd(const std::string& adUnitId);
  static bool IsRewardedAdReady(const std::string& adUnitId);
  static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "",
                             const std::string& customData = "");

  // Loads at once; the strip stays hidden until ShowBanner.
  static void CreateBanner(const std::string& adUnitId, BannerPosition position);
  static void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                      const std::string& value);
  static void SetMRecExtraParameter(const std::string& adUnitId, const std::string& key,
                                    const std::string& value);
  static void ShowBanner(const std::string& adUnitId);
  static void HideBanner(const std::string& adUnitId);

  // For tests and tools: the script (read when a load, show or viewing starts), and what the
  // game handed over.
  static AdSdkScript& Scripted();
  static bool HasSdkKey();
  static bool CreativeDebuggerEnabled();
  static std::map<std::string, std::string> LocalExtraParameters(const std::string& adUnitId);
  static std::map<std::string, std::string> BannerExtraParameters(const std::string& adUnitId);
  static std::map<std::string, std::string> MRecExtraParameters(const std::string& adUnitId);
  static int LoadRequests(const std::string& adUnitId);
  static int Impressions(const std::string& adUnitId);
  static bool IsBannerShowing(const std::string& adUnitId);
  // The full-screen advertisement on screen, or null.
  static AdPanel* ShownPanel();
};
