#pragma once
#include <string>

// How the game configures the consent-management platform before it starts it.
struct CmpOptions {
  std::string settingsId;
  int timeoutMillis = 10000;
  int requestTimeoutMillis = 10000;
  bool debugMode = false;
  bool consentMediation = false;
  // The platform's screens take the system back button while they show.
  bool disableSystemBackButton = false;
};
