/*
 * Asks for GDPR consent only when no answer is stored.
 */
#include "game/services/consent/GdprStep.h"

#include "game/services/consent/UserConsentContext.h"
#include "game/services/consent/UserConsentManager.h"

namespace Vessin::Steps {

Routine GdprStep::DoStep(std::shared_ptr<UserConsentSettings>,
                         std::shared_ptr<UserConsentLocalization>,
                         std::shared_ptr<UserConsentContext> context) {
  UserConsentManager::Log("Gdpr step started");
  if (context->GdprEverAnswered()) {
    UserConsentManager::Log("Found GDPR consent, skip the step.");
    co_return;
  }
  UserConsentManager::Log("No GDPR consent found, the own dialog flow starts");
  // The step lasts as long as the dialog's routine, so the flow does not move on while the popup
  // is still being handled.
  co_await UserConsentManager::ShowGdprDialog(false);
}

}  // namespace Vessin::Steps
