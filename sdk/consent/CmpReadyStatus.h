#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sdk/consent/CmpConsent.h"

// Where the consent-management platform places the player.
struct CmpLocation {
  // Upper case, as the platform reports it ("DE"); empty when unknown.
  std::string countryCode;
  std::string regionCode;
};

// The platform's rules for the player's location.
struct CmpGeolocationRuleset {
  std::string activeSettingsId;
  bool bannerRequiredAtLocation = false;
};

// What the platform answers once it has started.
struct CmpReadyStatus {
  bool shouldCollectConsent = false;
  std::vector<CmpConsent> consents;
  std::optional<CmpGeolocationRuleset> geolocationRuleset;
  CmpLocation location;
};
