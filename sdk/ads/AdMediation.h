#pragma once
#include <optional>

// Stand-in for the ad-mediation SDK's privacy switches. Nothing is served on the desktop; the
// switches are kept so that tests can read what the game handed over. Unset until the game sets
// them, and cleared with the engine at the end of a run.
class AdMediation {
 public:
  static void SetHasUserConsent(bool hasUserConsent);
  static void SetDoNotSell(bool doNotSell);
  static std::optional<bool> HasUserConsent();
  static std::optional<bool> DoNotSell();
};
