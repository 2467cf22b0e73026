#pragma once
#include <string>

// What the ad networks would answer, set by tests and tools since the desktop reaches none. The
// defaults make every advertisement fill and play to its end.
struct AdScript {
  // A load ends in "loaded"; when false, in "load failed".
  bool fills = true;
  // Unscaled seconds from a load request to its answer.
  double loadSeconds = 0.5;
  // A show of a loaded advertisement ends in "display failed" instead of showing.
  bool displayFails = false;
  // How many times the reward event arrives when a rewarded advertisement has been watched.
  int rewardReports = 1;
  // Per impression in US dollars; -1: the network gives no value.
  double revenue = 0.01;
  std::string networkName;
  // The length of a full-screen advertisement: the countdown before the interstitial's close
  // button shows or the rewarded advertisement grants its reward.
  float viewSeconds = 5;
};

// The whole script of the ad-mediation stand-in.
struct AdSdkScript {
  // Unscaled seconds from the SDK's start to its initialised event.
  double initSeconds = 0.25;
  bool tablet = false;
  std::string countryCode = "US";
  AdScript interstitial{.revenue = 0.0125, .networkName = "Pinecrest Exchange", .viewSeconds = 5};
  AdScript rewarded{.revenue = 0.021, .networkName = "Harbor Video", .viewSeconds = 10};
  AdScript banner{.revenue = 0.0008, .networkName = "Lantern Display"};
};
