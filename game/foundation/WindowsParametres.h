#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Vector.h"

// Window, star-flight and advertising timings, in seconds. A field without a code default (zero,
// false or empty here) is set by the settings asset alone.
struct WindowsParametres {
  // From the last found pair to the level-complete window.
  float completeWindowDelay = 2.75f;
  // The same on a level with 15 differences.
  float hardLvlCompleteWindowDelay = 3.25f;
  // From opening the level-complete window to destroying the finished level.
  float levelDestroyDelay = 1.0f;
  float screenEdgeSpace = 10.0f;
  float continueButtonInteractionDelayOnCompleteWindow = 1.0f;
  // From the after-level interstitial request to the level-complete window's buttons.
  float continueBtnAppearsInCompleteWindowDelay = 1.0f;
  float winParticleDelayOnCompleteWindow = 1.0f;
  float starMovementDelayOnCompleteWindow = 1.1f;
  float starMovementTime = 1.5f;
  float starScaleDelayOnCompleteWindow = 1.0f;
  // Delay of the rate-us offer that comes before the after-level interstitial.
  float showAdAfterCompleteDelay = 1.0f;
  float metaAreaCompleteTextShowDelay = 1.5f;
  float gapBetweenLvlPanels = 0;
  Vector3 upImageDelta{};
  Vector3 downImageDelta{};
  // Period of the rate-us offer in completed levels: -1 every level, 0 never.
  int rateUsAfterLvl = 3;

  void Deserialize(const nlohmann::json& stored);
};
