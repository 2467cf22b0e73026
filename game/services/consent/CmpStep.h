#pragma once
#include <vector>

#include "game/services/consent/BaseStep.h"
#include "sdk/consent/CmpConsent.h"

namespace Vessin::Steps {

// Waits for the consent platform's start (at most MaxTimeWaitingCmp seconds of real time, so a
// stopped game clock cannot hold the flow) and, for a player in one of the platform's countries
// or one it asked before, shows its first layer when it wants consent collected.
class CmpStep : public BaseStep {
 public:
  static constexpr float MaxTimeWaitingCmp = 20.0f;
  // Outside the platform's countries, the pause before the flow goes on.
  static constexpr float RegionSkipSeconds = 0.5f;

  const char* TypeName() const override { return "CmpStep"; }
  bool IsStepReadyToDo(const UserConsentContext&) const override { return true; }
  Routine DoStep(std::shared_ptr<UserConsentSettings> settings,
                 std::shared_ptr<UserConsentLocalization> localization,
                 std::shared_ptr<UserConsentContext> context) override;

  // Shows the platform's first layer and waits, a frame at a time, for the player's answer, then
  // applies its consents.
  static Routine CollectConsent(std::shared_ptr<UserConsentContext> context);
  // Keeps the consents of this run and marks the platform as answered.
  static void ApplyConsent(UserConsentContext& context, const std::vector<CmpConsent>& consents);
};

}  // namespace Vessin::Steps
