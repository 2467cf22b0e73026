#include "game/services/consent/AttStep.h"

namespace Vessin::Steps {

Routine AttStep::DoStep(std::shared_ptr<UserConsentSettings>,
                        std::shared_ptr<UserConsentLocalization>,
                        std::shared_ptr<UserConsentContext>) {
  // Never ready on this platform, so never run: the prompt belongs to the other mobile system.
  co_return;
}

}  // namespace Vessin::Steps
