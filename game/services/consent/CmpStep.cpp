/*
 * Waits for the consent platform to start, then takes one of three ways: ask the player, apply the
 * consents the platform already holds, or grant the app-analytics consents outside its regions.
 * The status and the error flag are read from the shared context, where InitStep's callbacks put
 * them, so InitStep has to run earlier in the flow.
 */
#include "game/services/consent/CmpStep.h"

#include <optional>

#include "engine/time/Time.h"
#include "game/services/consent/UserConsentContext.h"
#include "game/services/consent/UserConsentManager.h"
#include "game/services/consent/UserConsentSettings.h"
#include "sdk/analytics/AppAnalyticsSdk.h"
#include "sdk/consent/ConsentPlatform.h"

namespace Vessin::Steps {

Routine CmpStep::DoStep(std::shared_ptr<UserConsentSettings> settings,
                        std::shared_ptr<UserConsentLocalization>,
                        std::shared_ptr<UserConsentContext> context) {
  UserConsentManager::Log("CMP step started, waiting for the CMP to initialize");
  float waited = 0;
  bool timedOut = false;
  // An initialization error ends the wait early, so a known failure does not cost the full
  // timeout.
  while (!ConsentPlatform::IsInitialized() && !context->CmpInitializationError) {
    co_await WaitFrame{};
    waited += Time::unscaledDeltaTime;
    if (waited > MaxTimeWaitingCmp) {
      timedOut = true;
      break;
    }
  }
  if (timedOut) {
    UserConsentManager::Log(
        "CMP step skipped because of timeout. Probably poor internet connection.");
    co_return;
  }
  if (context->CmpInitializationError) {
    UserConsentManager::Log("CMP step skipped because of the CMP initialization error");
    co_return;
  }
  // The platform can count as initialized without a status having been stored, and the dereference
  // below needs one.
  if (!context->cmpReadyStatus) {
    UserConsentManager::Log("CMP ready status not gained!");
    co_return;
  }
  const CmpReadyStatus status = *context->cmpReadyStatus;
  UserConsentManager::Log(std::string("Waiting for init is complete. Should collect consent ") +
                          (status.shouldCollectConsent ? "True" : "False") + " geo is " +
                          status.location.countryCode);

  // A player who was asked before stays with the platform even when now in a country outside the
  // list.
  if (context->CmpEverShown() || settings->IsCmpCountry(status.location.countryCode)) {
    if (status.shouldCollectConsent) {
      co_await CollectConsent(context);
    } else {
      // Nothing needs asking, so the consents delivered with the status are applied without
      // showing a layer.
      ApplyConsent(*context, status.consents);
    }
    co_return;
  }
  UserConsentManager::Log("Skip CMP step! User region is not in CMP regions: " +
                          status.location.countryCode);
  co_await WaitSecondsRealtime{RegionSkipSeconds};
  UserConsentManager::Log(
      "App-analytics consents for ad storage, analytics storage, ad user data and ad "
      "personalization are set as granted anyway");
  using Type = AppAnalyticsSdk::ConsentType;
  const auto granted = AppAnalyticsSdk::ConsentStatus::Granted;
  AppAnalyticsSdk::SetConsent({{Type::AdStorage, granted},
                               {Type::AnalyticsStorage, granted},
                               {Type::AdUserData, granted},
                               {Type::AdPersonalization, granted}});
  AppAnalyticsSdk::SetAnalyticsCollectionEnabled(true);
}

Routine CmpStep::CollectConsent(std::shared_ptr<UserConsentContext> context) {
  // The callback and this routine share the slot, and the callback's own reference keeps it valid
  // however late the answer comes. The optional stays empty until then, and this wait has no
  // timeout.
  auto response = std::make_shared<std::optional<CmpResponse>>();
  ConsentPlatform::ShowFirstLayer([response](const CmpResponse& answer) { *response = answer; });
  UserConsentManager::Log("Waiting for CMP consent.");
  while (!*response) co_await WaitFrame{};
  UserConsentManager::Log("Waiting for CMP consent is done.");
  ApplyConsent(*context, (*response)->consents);
}

void CmpStep::ApplyConsent(UserConsentContext& context, const std::vector<CmpConsent>& consents) {
  UserConsentManager::Log("CMP consents received " + std::to_string(consents.size()));
  // Consents are appended, so those from an earlier call in the run stay in front. An empty list
  // still marks the platform as answered.
  context.CmpConsents.insert(context.CmpConsents.end(), consents.begin(), consents.end());
  context.SetCmpAnswered();
}

}  // namespace Vessin::Steps
