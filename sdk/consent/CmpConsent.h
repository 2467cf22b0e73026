#pragma once
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

// One service's consent as the consent-management platform keeps it, with every answer the
// player gave for it.
struct CmpConsent {
  struct HistoryEntry {
    // "initialPageLoad", "acceptAllServices" or "denyAllServices".
    std::string action;
    bool status = false;
    DateTime timestamp;
  };

  std::string templateId;
  bool status = false;
  std::vector<HistoryEntry> history;
  std::string dataProcessor;
  std::string version;
  // An essential service needs no consent; the platform reports it granted.
  bool isEssential = false;
  // "EXPLICIT" once the player answered, "IMPLICIT" before.
  std::string type;
};
