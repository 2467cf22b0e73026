#pragma once
#include <optional>
#include <vector>

#include "sdk/consent/CmpConsent.h"
#include "sdk/consent/CmpReadyStatus.h"

namespace Vessin {

// What the consent flow knows in this run: the consent platform's answers, and the player's
// answers kept in the preferences across runs. Every write to the preferences is saved at once.
class UserConsentContext {
 public:
  // 1 when the player accepted the consent popup; absent while it was never answered.
  static constexpr const char* GdprConsentKey = "cons";
  // 1 once the consent platform's consents were received and applied.
  static constexpr const char* CmpAnsweredKey = "conscmp";
  // Tracking authorization; only the other mobile system answers it.
  static constexpr const char* AttAnsweredKey = "consatt";

  // The platform's per-service consents received in this run.
  std::vector<CmpConsent> CmpConsents;
  // None until the platform has answered its start.
  std::optional<CmpReadyStatus> cmpReadyStatus;
  bool CmpInitializationError = false;

  bool GdprEverAnswered() const;
  bool CmpEverShown() const;
  bool AttEverAnswered() const;
  // The stored answer is greater than 0.
  bool GdprConsent() const;
  // Stores 1 for true and 0 for false.
  void SetGdprConsent(bool consent);
  void SetCmpAnswered();
};

}  // namespace Vessin
