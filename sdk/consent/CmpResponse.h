#pragma once
#include <string>
#include <vector>

#include "sdk/consent/CmpConsent.h"

// The player's answer to the platform's first layer.
struct CmpResponse {
  // "AcceptAll" or "DenyAll".
  std::string userInteraction;
  std::vector<CmpConsent> consents;
};
