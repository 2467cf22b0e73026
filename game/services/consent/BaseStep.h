#pragma once
#include <memory>
#include <string>

#include "engine/routine/Routine.h"

namespace Vessin {
class UserConsentContext;
class UserConsentLocalization;
class UserConsentSettings;

namespace Steps {

// One step of the consent flow. The flow runs a step only when it is ready to be done, and waits
// for its DoStep to end.
class BaseStep {
 public:
  virtual ~BaseStep() = default;

  // The step's name, as the settings name it and the flow's log shows it ("CmpStep").
  virtual const char* TypeName() const = 0;
  virtual bool IsStepReadyToDo(const UserConsentContext& context) const = 0;
  virtual Routine DoStep(std::shared_ptr<UserConsentSettings> settings,
                         std::shared_ptr<UserConsentLocalization> localization,
                         std::shared_ptr<UserConsentContext> context) = 0;

  // The step of that name; null, with a logged error, for a name no step has.
  static std::unique_ptr<BaseStep> Create(const std::string& typeName);
};

}  // namespace Steps
}  // namespace Vessin
