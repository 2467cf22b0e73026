#pragma once
#include "game/services/consent/BaseStep.h"

namespace Vessin::Steps {

// The tracking authorization prompt, which only the other mobile system has: never ready here,
// so the flow logs it as skipped.
class AttStep : public BaseStep {
 public:
  const char* TypeName() const override { return "AttStep"; }
  bool IsStepReadyToDo(const UserConsentContext&) const override { return false; }
  Routine DoStep(std::shared_ptr<UserConsentSettings> settings,
                 std::shared_ptr<UserConsentLocalization> localization,
                 std::shared_ptr<UserConsentContext> context) override;
};

// The same prompt asked ahead of the flow; never ready here either.
class PrewarmedAttStep : public AttStep {
 public:
  const char* TypeName() const override { return "PrewarmedAttStep"; }
};

}  // namespace Vessin::Steps
