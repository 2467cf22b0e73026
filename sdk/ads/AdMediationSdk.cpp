#include "sdk/ads/AdMediationSdk.h"

#include "engine/core/Engine.h"

namespace {
struct RewardedState {
  bool ready = false;
  bool showing = false;
  int shows = 0;
};

void Reset();

RewardedState& State() {
  static const bool registered = (Engine::AddResetHook(&Reset), true);
  (void)registered;
  static RewardedState state;
  return state;
}

// A run's script must not carry over into the next run.
void Reset() { State() = {}; }
}  // namespace

bool AdMediationSdk::IsRewardedAdReady() { return State().ready; }

void AdMediationSdk::ShowRewardedAd() {
  RewardedState& state = State();
  if (!state.ready || state.showing) return;
  state.showing = true;
  ++state.shows;
}

bool AdMediationSdk::IsRewardedAdShowing() { return State().showing; }

void AdMediationSdk::SetRewardedAdReady(bool ready) { State().ready = ready; }

void AdMediationSdk::FinishRewardedAd(bool rewardEarned) {
  RewardedState& state = State();
  if (!state.showing) return;
  state.showing = false;
  if (rewardEarned) onRewardedAdReceivedReward.Invoke();
}

int AdMediationSdk::RewardedAdShowCount() { return State().shows; }
