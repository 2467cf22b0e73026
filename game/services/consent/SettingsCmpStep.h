#pragma once
#include "game/services/consent/BaseStep.h"

namespace Vessin::Steps {

// The consent platform's first layer opened from the settings window, one at a time.
class SettingsCmpStep : public BaseStep {
 public:
  const char* TypeName() const override { return "SettingsCmpStep"; }
  // Once the platform has answered its start with at least one consent.
  bool IsStepReadyToDo(const UserConsentContext& context) const override;
  Routine DoStep(std::shared_ptr<UserConsentSettings> settings,
                 std::shared_ptr<UserConsentLocalization> localization,
                 std::shared_ptr<UserConsentContext> context) override;

 private:
  // A settings screen of the platform is showing or being prepared. The step lives as long as
  // the run's manager, so the flag ends with the run.
  bool _isShowing = false;
};

}  // namespace Vessin::Steps
