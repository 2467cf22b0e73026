/*
 * Configures the consent platform from the settings and starts it, without waiting for the
 * outcome. The result arrives through two callbacks that write to the shared context, where
 * CmpStep picks it up by polling.
 */
#include "game/services/consent/InitStep.h"

#include "engine/core/GameObject.h"
#include "game/services/consent/UserConsentContext.h"
#include "game/services/consent/UserConsentManager.h"
#include "game/services/consent/UserConsentSettings.h"
#include "sdk/consent/ConsentPlatform.h"

namespace Vessin::Steps {

Routine InitStep::DoStep(std::shared_ptr<UserConsentSettings> settings,
                         std::shared_ptr<UserConsentLocalization>,
                         std::shared_ptr<UserConsentContext> context) {
  // Without an id the platform is neither configured nor started by this step.
  if (settings->settingsId.empty()) {
    UserConsentManager::LogError("Settings id is not available in the user consent settings!");
    co_return;
  }
  CmpOptions options;
  options.settingsId = settings->settingsId;
  options.timeoutMillis = TimeoutMillis;
  options.requestTimeoutMillis = RequestTimeoutMillis;
#ifndef NDEBUG
  options.debugMode = true;
#endif
  options.consentMediation = true;
  options.disableSystemBackButton = true;
  // The options have to be in place before Initialize is called a frame later.
  ConsentPlatform::Configure(options);
  ConsentPlatform::SceneObject()->name = ConsentPlatform::SdkName;

  co_await WaitFrame{};
  // The platform's callbacks only store what they got; the platform step reads it.
  ConsentPlatform::Initialize(
      [context](const CmpReadyStatus& status) {
        // The lambda holds the context by shared pointer, so it can still store the status after
        // this routine has ended.
        context->cmpReadyStatus = status;
        UserConsentManager::Log(
            std::string("CMP status received! ") + "Status: should collect " +
            (status.shouldCollectConsent ? "True" : "False") + "; " + "geo " +
            (!status.geolocationRuleset                            ? "none"
             : status.geolocationRuleset->bannerRequiredAtLocation ? "banner required"
                                                                   : "no banner") +
            "; " + "consents " + std::to_string(status.consents.size()) + "; location " +
            status.location.countryCode + " " + status.location.regionCode);
      },
      [context](const std::string& error) {
        UserConsentManager::LogWarning("CMP initialization failed: " + error);
        // This flag is what releases CmpStep from its wait, and it then skips the platform.
        context->CmpInitializationError = true;
      });
}

}  // namespace Vessin::Steps
