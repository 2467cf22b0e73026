#pragma once
#include "engine/events/Event.h"

// Stand-in for the ad-mediation SDK's rewarded format. The desktop has no ad network: whether a
// rewarded advertisement is loaded, and how the player's viewing of one ends, are set by tests and
// tools. Its events arrive on the main thread, as the real SDK is configured to deliver them.
class AdMediationSdk {
 public:
  // The player watched the advertisement to the end: the reward is theirs.
  static inline Event<> onRewardedAdReceivedReward;

  static bool IsRewardedAdReady();
  // Starts the loaded advertisement; without one it does nothing. It plays until FinishRewardedAd.
  static void ShowRewardedAd();
  static bool IsRewardedAdShowing();

  // Scripting: a loaded advertisement stays loaded after each viewing until this is set again.
  static void SetRewardedAdReady(bool ready);
  // Closes the advertisement that is playing, raising the reward event when it was earned.
  // Nothing happens when none is playing.
  static void FinishRewardedAd(bool rewardEarned);
  static int RewardedAdShowCount();
};
