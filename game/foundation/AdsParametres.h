#pragma once
#include <nlohmann/json_fwd.hpp>

// Advertising thresholds. A field without a code default (zero, false or empty here) is set by the
// settings asset alone.
struct AdsParametres {
  // Completed levels needed before interstitials show.
  int interstitialAppearsLevel = 3;
  // Least time between two interstitials.
  float interstitialDelay = 60.0f;
  // The banner shows once the completed levels reach this minus one.
  int bannerAppearsLevel = 0;
  float bannerRefreshDelay = 10.0f;
  float adNotReadySendEventDelay = 30.0f;

  void Deserialize(const nlohmann::json& stored);
};
