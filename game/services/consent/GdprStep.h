#pragma once
#include "game/services/consent/BaseStep.h"

namespace Vessin::Steps {

// The manager's own consent popup, for a player who has never accepted it.
class GdprStep : public BaseStep {
 public:
  const char* TypeName() const override { return "GdprStep"; }
  bool IsStepReadyToDo(const UserConsentContext&) const override { return true; }
  Routine DoStep(std::shared_ptr<UserConsentSettings> settings,
                 std::shared_ptr<UserConsentLocalization> localization,
                 std::shared_ptr<UserConsentContext> context) override;
};

}  // namespace Vessin::Steps
