#pragma once
#include "game/services/consent/BaseStep.h"

namespace Vessin::Steps {

// Configures the consent platform and starts it, without waiting for its answer: the answer (a
// ready status or an error) is only stored in the context, for the platform step to read.
class InitStep : public BaseStep {
 public:
  static constexpr int TimeoutMillis = 10000;
  static constexpr int RequestTimeoutMillis = 10000;

  const char* TypeName() const override { return "InitStep"; }
  bool IsStepReadyToDo(const UserConsentContext&) const override { return true; }
  Routine DoStep(std::shared_ptr<UserConsentSettings> settings,
                 std::shared_ptr<UserConsentLocalization> localization,
                 std::shared_ptr<UserConsentContext> context) override;
};

}  // namespace Vessin::Steps
