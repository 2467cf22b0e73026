/*
 * Opens the platform's screen by awaiting CmpStep::CollectConsent, with a flag held across the
 * wait so that a second request made meanwhile ends at once.
 */
#include "game/services/consent/SettingsCmpStep.h"

#include "game/services/consent/CmpStep.h"
#include "game/services/consent/UserConsentContext.h"
#include "game/services/consent/UserConsentManager.h"

namespace Vessin::Steps {

bool SettingsCmpStep::IsStepReadyToDo(const UserConsentContext& context) const {
  return context.cmpReadyStatus && !context.cmpReadyStatus->consents.empty();
}

Routine SettingsCmpStep::DoStep(std::shared_ptr<UserConsentSettings>,
                                std::shared_ptr<UserConsentLocalization>,
                                std::shared_ptr<UserConsentContext> context) {
  if (_isShowing) {
    UserConsentManager::Log("Another instance of settings is showing, or preparing to show!");
    co_return;
  }
  // Raised before the co_await, because another DoStep on this same step can run while this one is
  // suspended there.
  _isShowing = true;
  UserConsentManager::Log("Show CMP not from start flow!");
  co_await CmpStep::CollectConsent(context);
  _isShowing = false;
}

}  // namespace Vessin::Steps
