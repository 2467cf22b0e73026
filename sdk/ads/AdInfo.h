#pragma once
#include <string>

// One impression as the ad-mediation SDK describes it to its listeners.
struct AdInfo {
  std::string adUnitIdentifier;
  // "INTER", "REWARDED" or "BANNER".
  std::string adFormat;
  std::string networkName;
  // The placement handed to the show call; empty when none was.
  std::string placement;
  // US dollars; -1 when the network gave no value.
  double revenue = -1;
};

// Why a load or a show did not happen.
struct AdErrorInfo {
  int code = 0;
  std::string message;
};
