/*
 * Acts out an ad-mediation SDK from a script that sets delays, fills, failures and rewards. Each
 * ad unit has a record that moves through load, ready and show, and the results reach the game as
 * events posted to the main-thread queue. Full-screen advertisements open a panel and must be
 * loaded again after closing, while a filled banner stays ready and repeats impressions for as
 * long as it is shown. The game should initialise first, since earlier loads fail. The whole state
 * and its listeners are cleared at the end of a run.
 */
#include "sdk/ads/AdMediationSdk.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/NumberText.h"
#include "sdk/ads/AdPanel.h"
#include "sdk/ads/BannerStrip.h"
#include "sdk/common/MainThreadQueue.h"

namespace {
enum class Kind { Interstitial, Rewarded, Banner };
// Interstitial and rewarded units go from Idle to Loading, Ready and Showing, then back to Idle. A
// filled banner stays Ready, and a failed load returns any unit to Idle.
enum class UnitState { Idle, Loading, Ready, Showing };

constexpr const char* kRefreshKey = "ad_refresh_seconds";
constexpr float kDefaultRefreshSeconds = 10;
constexpr int kErrorNotInitialised = -1;
constexpr int kErrorNoFill = 204;
constexpr int kErrorNotReady = -23;
constexpr int kErrorDisplay = -4205;

using Parameters = std::map<std::string, std::string>;

struct Unit {
  Kind kind = Kind::Interstitial;
  UnitState state = UnitState::Idle;
  Parameters localExtras, bannerExtras, mrecExtras;
  // Counts every request, including those refused or ignored, whereas impressions counts only what
  // was put on screen.
  int loads = 0;
  int impressions = 0;
  bool bannerShown = false;
  // Bumped whenever the banner is hidden, so that a refresh already posted does not run.
  int bannerRun = 0;
  Ref<BannerStrip> strip;
};

struct SdkState {
  bool hasKey = false;
  bool initStarted = false;
  bool initialized = false;
  bool creativeDebugger = true;
  AdSdkScript script;
  std::map<std::string, Unit> units;
};

void Reset();

// Every access comes through here, so the reset hook is in place before there is any state to
// clear.
SdkState& S() {
  static const bool hooked = (Engine::AddResetHook(&Reset), true);
  (void)hooked;
  static SdkState state;
  return state;
}

void ClearEvents(AdMediationSdk::AdEvents& events) {
  events.OnAdLoadedEvent.Clear();
  events.OnAdLoadFailedEvent.Clear();
  events.OnAdDisplayedEvent.Clear();
  events.OnAdDisplayFailedEvent.Clear();
  events.OnAdHiddenEvent.Clear();
  events.OnAdClickedEvent.Clear();
  events.OnAdRevenuePaidEvent.Clear();
  events.OnAdReceivedRewardEvent.Clear();
}

// Nothing of a run, its script or its listeners, carries over into the next run.
void Reset() {
  // Dropping the units also disarms loads and banner refreshes still queued, because those look
  // their unit up again and stop when it is gone.
  S() = SdkState();
  AdMediationSdk::OnSdkInitializedEvent.Clear();
  ClearEvents(AdMediationSdk::Interstitial);
  ClearEvents(AdMediationSdk::Rewarded);
  ClearEvents(AdMediationSdk::Banner);
  ClearEvents(AdMediationSdk::MRec);
}

AdMediationSdk::AdEvents& EventsOf(Kind kind) {
  switch (kind) {
    case Kind::Interstitial:
      return AdMediationSdk::Interstitial;
    case Kind::Rewarded:
      return AdMediationSdk::Rewarded;
    case Kind::Banner:
      // The banner case leaves the switch so that the function returns on every path.
      break;
  }
  return AdMediationSdk::Banner;
}

const AdScript& ScriptOf(Kind kind) {
  const AdSdkScript& script = S().script;
  switch (kind) {
    case Kind::Interstitial:
      return script.interstitial;
    case Kind::Rewarded:
      return script.rewarded;
    case Kind::Banner:
      break;
  }
  return script.banner;
}

const char* FormatText(Kind kind) {
  switch (kind) {
    case Kind::Interstitial:
      return "INTER";
    case Kind::Rewarded:
      return "REWARDED";
    case Kind::Banner:
      break;
  }
  return "BANNER";
}

AdInfo InfoOf(const std::string& adUnitId, Kind kind, const std::string& placement = "") {
  const AdScript& script = ScriptOf(kind);
  return AdInfo{adUnitId, FormatText(kind), script.networkName, placement, script.revenue};
}

// A unit is of the format it is loaded or shown as; extra parameters may come before that.
Unit& UnitOf(const std::string& adUnitId, Kind kind) {
  Unit& unit = S().units[adUnitId];
  unit.kind = kind;
  return unit;
}

// Unlike UnitOf this creates nothing, so asking about an unknown unit leaves no record behind.
const Unit* FindUnit(const std::string& adUnitId) {
  const auto it = S().units.find(adUnitId);
  return it == S().units.end() ? nullptr : &it->second;
}

void StartBannerRun(const std::string& adUnitId);
float RefreshSeconds(const std::string& adUnitId);

void Load(const std::string& adUnitId, Kind kind) {
  Unit& unit = UnitOf(adUnitId, kind);
  ++unit.loads;
  if (!S().initialized) {
    // The failure is posted, not raised inside the call, so it reaches the listener by the same
    // route as other load results.
    MainThreadQueue::Post(0, [adUnitId, kind] {
      EventsOf(kind).OnAdLoadFailedEvent.Invoke(adUnitId,
                                                {kErrorNotInitialised, "SDK not initialised"});
    });
    return;
  }
  // One advertisement per unit: a unit that is loading, loaded or on screen keeps what it has.
  if (unit.state != UnitState::Idle) return;
  unit.state = UnitState::Loading;
  const AdScript& script = ScriptOf(kind);
  // Whether the load fills is settled when it is requested; changing the script during the wait
  // affects only later loads.
  const bool fills = script.fills;
  MainThreadQueue::Post(script.loadSeconds, [adUnitId, kind, fills] {
    // The unit is found again by its identifier, since a reference held across the wait would
    // dangle if a reset had emptied the map.
    const auto it = S().units.find(adUnitId);
    if (it == S().units.end() || it->second.state != UnitState::Loading) return;
    if (fills) {
      // The state changes before the event, so a listener may show the advertisement from inside
      // its loaded handler.
      it->second.state = UnitState::Ready;
      EventsOf(kind).OnAdLoadedEvent.Invoke(adUnitId, InfoOf(adUnitId, kind));
      if (kind == Kind::Banner) StartBannerRun(adUnitId);
    } else {
      // Idle is set first, or a listener that loads again from this event would be ignored as
      // still loading.
      it->second.state = UnitState::Idle;
      EventsOf(kind).OnAdLoadFailedEvent.Invoke(adUnitId, {kErrorNoFill, "No fill"});
      // A banner tries again by itself; the full-screen formats wait for the game's next load.
      if (kind == Kind::Banner) {
        MainThreadQueue::Post(RefreshSeconds(adUnitId),
                              [adUnitId] { Load(adUnitId, Kind::Banner); });
      }
    }
  });
}

bool IsReady(const std::string& adUnitId, Kind kind) {
  const Unit* unit = FindUnit(adUnitId);
  // The format must match too: a unit loaded as rewarded does not count as a ready interstitial.
  return unit && unit->kind == kind && unit->state == UnitState::Ready;
}

void Impression(const std::string& adUnitId, Kind kind, const std::string& placement) {
  // Only reports the revenue; the callers raise the unit's own impression count.
  const AdInfo info = InfoOf(adUnitId, kind, placement);
  EventsOf(kind).OnAdRevenuePaidEvent.Invoke(adUnitId, info);
}

void Show(const std::string& adUnitId, Kind kind, const std::string& placement) {
  const AdInfo info = InfoOf(adUnitId, kind, placement);
  Unit& unit = UnitOf(adUnitId, kind);
  // One panel can be open at a time. A show refused because of another panel leaves a loaded unit
  // Ready, so it can be shown later without a new load.
  if (!IsReady(adUnitId, kind) || AdPanel::Current()) {
    MainThreadQueue::Post(0, [adUnitId, kind, info] {
      EventsOf(kind).OnAdDisplayFailedEvent.Invoke(adUnitId, {kErrorNotReady, "Ad not ready"},
                                                   info);
    });
    return;
  }
  const AdScript& script = ScriptOf(kind);
  if (script.displayFails) {
    // A failed display uses up the advertisement, so the game has to load again before its next
    // show.
    unit.state = UnitState::Idle;
    MainThreadQueue::Post(0, [adUnitId, kind, info] {
      EventsOf(kind).OnAdDisplayFailedEvent.Invoke(adUnitId,
                                                   {kErrorDisplay, "Failed to display ad"}, info);
    });
    return;
  }
  unit.state = UnitState::Showing;
  ++unit.impressions;
  // Copied now so that the panel's callback keeps this show's number: 0 gives a view without a
  // reward, and 2 reports the same reward twice.
  const int rewardReports = script.rewardReports;
  AdPanel::Viewing viewing;
  viewing.rewarded = kind == Kind::Rewarded;
  viewing.networkName = script.networkName;
  viewing.seconds = script.viewSeconds;
  viewing.onClick = [adUnitId, kind, info] {
    MainThreadQueue::Post(
        0, [adUnitId, kind, info] { EventsOf(kind).OnAdClickedEvent.Invoke(adUnitId, info); });
  };
  if (kind == Kind::Rewarded) {
    // The reward is tied to the end of the countdown, not to closing, so the two events are posted
    // separately.
    viewing.onCountdownEnd = [adUnitId, info, rewardReports] {
      for (int i = 0; i < rewardReports; ++i) {
        MainThreadQueue::Post(0, [adUnitId, info] {
          AdMediationSdk::Rewarded.OnAdReceivedRewardEvent.Invoke(adUnitId, info);
        });
      }
    };
  }
  viewing.onClose = [adUnitId, kind, info] {
    const auto it = S().units.find(adUnitId);
    // The unit is freed before the hidden event goes out, so a listener can request the next
    // advertisement straight from it.
    if (it != S().units.end()) it->second.state = UnitState::Idle;
    MainThreadQueue::Post(
        0, [adUnitId, kind, info] { EventsOf(kind).OnAdHiddenEvent.Invoke(adUnitId, info); });
  };
  AdPanel::Open(std::move(viewing));
  // Display and revenue share one posted step, so a listener hears of the display before the
  // payment.
  MainThreadQueue::Post(0, [adUnitId, kind, info] {
    EventsOf(kind).OnAdDisplayedEvent.Invoke(adUnitId, info);
    Impression(adUnitId, kind, info.placement);
  });
}

float RefreshSeconds(const std::string& adUnitId) {
  const Unit* unit = FindUnit(adUnitId);
  if (!unit) return kDefaultRefreshSeconds;
  const auto it = unit->bannerExtras.find(kRefreshKey);
  if (it == unit->bannerExtras.end()) return kDefaultRefreshSeconds;
  // Only a positive number is accepted: "15" gives 15 seconds, while "0", "-5" or "abc" fall back
  // to 10. The text is read again for each wait, so a change takes effect when the next refresh is
  // scheduled.
  const auto seconds = NumberText::ParseFloat(it->second);
  if (!seconds || *seconds <= 0) return kDefaultRefreshSeconds;
  return *seconds;
}

// While the banner shows it takes a new advertisement every refresh period, each an impression.
void BannerImpression(const std::string& adUnitId, int run) {
  const auto it = S().units.find(adUnitId);
  if (it == S().units.end()) return;
  Unit& unit = it->second;
  // The run number ends outdated chains. The first show starts run 1, hiding makes it 2 and
  // showing again starts run 3, so a refresh still queued for run 1 stops here. Without the check
  // both chains would go on and count impressions twice.
  if (!unit.bannerShown || unit.bannerRun != run || unit.state != UnitState::Ready) return;
  ++unit.impressions;
  Impression(adUnitId, Kind::Banner, "");
  MainThreadQueue::Post(RefreshSeconds(adUnitId),
                        [adUnitId, run] { BannerImpression(adUnitId, run); });
}

void StartBannerRun(const std::string& adUnitId) {
  Unit& unit = UnitOf(adUnitId, Kind::Banner);
  // Called both when a banner fills and when it is shown. Whichever comes second finds both
  // conditions met and starts the impressions.
  if (!unit.bannerShown || unit.state != UnitState::Ready) return;
  const int run = ++unit.bannerRun;
  MainThreadQueue::Post(0, [adUnitId, run] { BannerImpression(adUnitId, run); });
}
}  // namespace

// Only whether a key was given is kept, not the key itself.
void AdMediationSdk::SetSdkKey(const std::string& sdkKey) { S().hasKey = !sdkKey.empty(); }

void AdMediationSdk::InitializeSdk() {
  SdkState& state = S();
  // A second call during the start-up delay is ignored, so the initialised event is posted once
  // per run. A call refused for want of a key does not set this flag and can be repeated once the
  // key is there.
  if (state.initStarted) return;
  if (!state.hasKey) {
    Debug::LogError("Ad mediation: no SDK key is set; the SDK does not start");
    return;
  }
  state.initStarted = true;
  MainThreadQueue::Post(state.script.initSeconds, [] {
    // Set before the event, so listeners can begin loading from inside it.
    S().initialized = true;
    OnSdkInitializedEvent.Invoke(GetSdkConfiguration());
  });
}

bool AdMediationSdk::IsInitialized() { return S().initialized; }
AdMediationSdk::SdkConfiguration AdMediationSdk::GetSdkConfiguration() {
  return {S().script.countryCode};
}
void AdMediationSdk::SetCreativeDebuggerEnabled(bool enabled) { S().creativeDebugger = enabled; }
bool AdMediationSdk::IsTablet() { return S().script.tablet; }

void AdMediationSdk::SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                            const std::string& value) {
  // Creates the record if needed but leaves its format alone, which the first load or show then
  // settles.
  S().units[adUnitId].localExtras[key] = value;
}

void AdMediationSdk::LoadInterstitial(const std::string& adUnitId) {
  Load(adUnitId, Kind::Interstitial);
}
bool AdMediationSdk::IsInterstitialReady(const std::string& adUnitId) {
  return IsReady(adUnitId, Kind::Interstitial);
}
void AdMediationSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                      const std::string& /*customData*/) {
  Show(adUnitId, Kind::Interstitial, placement);
}
void AdMediationSdk::LoadRewardedAd(const std::string& adUnitId) { Load(adUnitId, Kind::Rewarded); }
bool AdMediationSdk::IsRewardedAdReady(const std::string& adUnitId) {
  return IsReady(adUnitId, Kind::Rewarded);
}
void AdMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                    const std::string& /*customData*/) {
  Show(adUnitId, Kind::Rewarded, placement);
}

void AdMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition /*position*/) {
  Unit& unit = UnitOf(adUnitId, Kind::Banner);
  // The strip is made once per unit; creating the banner again only asks for another load, which
  // is ignored unless the unit is idle.
  if (!unit.strip) {
    unit.strip = BannerStrip::Create(IsTablet());
    // The game may have asked to show it before it was created.
    unit.strip->gameObject()->SetActive(unit.bannerShown);
  }
  Load(adUnitId, Kind::Banner);
}

void AdMediationSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                             const std::string& value) {
  // Goes through UnitOf, so setting a banner parameter also marks the unit as a banner.
  UnitOf(adUnitId, Kind::Banner).bannerExtras[key] = value;
}

void AdMediationSdk::SetMRecExtraParameter(const std::string& adUnitId, const std::string& key,
                                           const std::string& value) {
  S().units[adUnitId].mrecExtras[key] = value;
}

void AdMediationSdk::ShowBanner(const std::string& adUnitId) {
  Unit& unit = UnitOf(adUnitId, Kind::Banner);
  // Showing a visible banner again would start a new run and count an extra impression at once.
  if (unit.bannerShown) return;
  unit.bannerShown = true;
  if (unit.strip) unit.strip->gameObject()->SetActive(true);
  StartBannerRun(adUnitId);
}

void AdMediationSdk::HideBanner(const std::string& adUnitId) {
  Unit& unit = UnitOf(adUnitId, Kind::Banner);
  unit.bannerShown = false;
  // The advertisement stays loaded while hidden, so the next show starts impressions without a new
  // load; the new number stops the refresh already queued.
  ++unit.bannerRun;
  if (unit.strip) unit.strip->gameObject()->SetActive(false);
}

// A live reference: edits apply to later calls, and a reset puts the defaults back into the same
// object.
AdSdkScript& AdMediationSdk::Scripted() { return S().script; }
bool AdMediationSdk::HasSdkKey() { return S().hasKey; }
bool AdMediationSdk::CreativeDebuggerEnabled() { return S().creativeDebugger; }

std::map<std::string, std::string> AdMediationSdk::LocalExtraParameters(
    const std::string& adUnitId) {
  const Unit* unit = FindUnit(adUnitId);
  // Returned as a copy, so changing the result does not alter the unit.
  return unit ? unit->localExtras : Parameters();
}
std::map<std::string, std::string> AdMediationSdk::BannerExtraParameters(
    const std::string& adUnitId) {
  const Unit* unit = FindUnit(adUnitId);
  return unit ? unit->bannerExtras : Parameters();
}
std::map<std::string, std::string> AdMediationSdk::MRecExtraParameters(
    const std::string& adUnitId) {
  const Unit* unit = FindUnit(adUnitId);
  return unit ? unit->mrecExtras : Parameters();
}
int AdMediationSdk::LoadRequests(const std::string& adUnitId) {
  const Unit* unit = FindUnit(adUnitId);
  return unit ? unit->loads : 0;
}
int AdMediationSdk::Impressions(const std::string& adUnitId) {
  const Unit* unit = FindUnit(adUnitId);
  return unit ? unit->impressions : 0;
}
bool AdMediationSdk::IsBannerShowing(const std::string& adUnitId) {
  const Unit* unit = FindUnit(adUnitId);
  // Having been asked to show is not enough: until a load fills, the banner does not count as
  // showing.
  return unit && unit->bannerShown && unit->state == UnitState::Ready;
}
AdPanel* AdMediationSdk::ShownPanel() { return AdPanel::Current(); }
