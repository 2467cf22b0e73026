/*
 * Builds the consent state once a run and drives its operations as coroutines. The constructor
 * loads settings and texts and creates the context; StartFlow hands shared pointers to all three
 * to Flow, which awaits the init step and then the configured steps in order. Steps pass results
 * on through the context, which also answers the questions of the settings window. ShowGdprDialog
 * waits frame by frame for a flag set by the popup's accept callback. Because the coroutines own
 * their shared pointers, EndOfRun can drop the manager without freeing data a suspended one still
 * uses.
 */
#include "game/services/consent/UserConsentManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "game/services/consent/BaseStep.h"
#include "game/services/consent/CmpStep.h"
#include "game/services/consent/GDPRWindowController.h"
#include "game/services/consent/GdprStep.h"
#include "game/services/consent/UserConsentContext.h"
#include "game/services/consent/UserConsentLocalization.h"
#include "game/services/consent/UserConsentSettings.h"

namespace Vessin {
namespace {
// Adds nothing to Component; it only gives the manager something to start coroutines on.
class ConsentHost : public Component {};

// The same condition as SettingsCmpStep::IsStepReadyToDo, so the settings button is not offered
// while that step would be skipped. Keep the two in step.
bool HasConsents(const UserConsentContext& context) {
  return context.cmpReadyStatus && !context.cmpReadyStatus->consents.empty();
}
}  // namespace

UserConsentManager& UserConsentManager::Instance() {
  if (!instance) {
    // A function static, so the hook is added once per process even though each run makes a new
    // instance.
    static const bool hooked = (Engine::AddResetHook(&EndOfRun), true);
    (void)hooked;
    // If the constructor throws, instance stays empty and the next call tries again.
    instance.reset(new UserConsentManager());
  }
  return *instance;
}

UserConsentManager::UserConsentManager() : _context(std::make_shared<UserConsentContext>()) {
  _settings = Resources::Load<UserConsentSettings>(UserConsentSettings::ResourcePath);
  if (!_settings) {
    throw UserConsentException(std::string(LogPrefix) +
                               "Can't find User Consent Settings under Resources folder!");
  }
  _localization = UserConsentLocalization::Load();
  // A blank object stands in for missing texts, so the rest of the code can use _localization
  // without a null check; the popup then has empty texts.
  if (!_localization) _localization = std::make_shared<UserConsentLocalization>();
  CheckSteps();
  Log(std::to_string(ManagerVersion[0]) + "." + std::to_string(ManagerVersion[1]) + "." +
      std::to_string(ManagerVersion[2]) + " version initialized!");
  // The settings id names the publisher's account at the platform, so it is not written out.
  Log(_settings->settingsId.empty() ? "No CMP settings id in the user consent settings"
                                    : "CMP settings id read from the user consent settings");
}

// Looks only at the steps list. A missing initStep or settingsCmpStep does not stop the manager
// and is logged when it would be used.
void UserConsentManager::CheckSteps() {
  bool gdpr = false, cmp = false;
  for (const auto& step : _settings->steps) {
    // The cast also accepts classes derived from the step, and the order of the steps does not
    // matter here.
    gdpr = gdpr || dynamic_cast<const Steps::GdprStep*>(step.get());
    cmp = cmp || dynamic_cast<const Steps::CmpStep*>(step.get());
  }
  if (!gdpr || !cmp) {
    throw UserConsentException(
        std::string(LogPrefix) +
        "Can't find GDPR or CMP step in User Consent Settings! They are necessary!");
  }
}

void UserConsentManager::StartFlow(std::function<void()> onFlowFinished) {
  Start(Flow(_settings, _localization, _context, std::move(onFlowFinished)));
}

// Static, with its parameters taken by value: they live in the coroutine's own frame, so the flow
// does not depend on the manager after a suspension.
Routine UserConsentManager::Flow(std::shared_ptr<UserConsentSettings> settings,
                                 std::shared_ptr<UserConsentLocalization> localization,
                                 std::shared_ptr<UserConsentContext> context,
                                 std::function<void()> onFlowFinished) {
  if (settings->initStep) {
    co_await settings->initStep->DoStep(settings, localization, context);
  } else {
    LogError("No init step in the user consent settings; the CMP is not started");
  }
  for (const auto& step : settings->steps) {
    // Asked only when the step's turn comes, so the answer takes in what earlier steps have
    // written to the context.
    if (step->IsStepReadyToDo(*context)) {
      co_await step->DoStep(settings, localization, context);
    } else {
      Log(std::string(step->TypeName()) + " is skipped!");
    }
  }
  Log("Vessin flow finished!");
  // Reached also when steps were skipped or the init step is missing, so the caller is not left
  // waiting in those cases.
  if (onFlowFinished) onFlowFinished();
}

bool UserConsentManager::GdprConsent() const { return _context->GdprConsent(); }

bool UserConsentManager::NeedShowCmpButton() const {
  if (!HasConsents(*_context)) return false;
  // A player who has answered the platform before keeps the button in any country; the country
  // list decides only for the others.
  if (_context->CmpEverShown()) return true;
  return _settings->IsCmpCountry(_context->cmpReadyStatus->location.countryCode);
}

Routine UserConsentManager::ShowCmpFromSettings() {
  // Copied before the wait so that nothing after it reaches through the manager; settings also
  // keeps the raw step pointer below valid.
  std::shared_ptr<UserConsentSettings> settings = _settings;
  std::shared_ptr<UserConsentLocalization> localization = _localization;
  std::shared_ptr<UserConsentContext> context = _context;
  Steps::BaseStep* step = settings->settingsCmpStep.get();
  if (!step) {
    LogError("No settings CMP step in the user consent settings");
    co_return;
  }
  // Before the platform has answered there is nothing to show, and its layer would never close.
  if (!step->IsStepReadyToDo(*context)) {
    Log(std::string(step->TypeName()) + " is skipped!");
    co_return;
  }
  co_await step->DoStep(settings, localization, context);
}

Routine UserConsentManager::ShowGdprDialog(bool fromSettings) {
  UserConsentManager& manager = Instance();
  std::shared_ptr<UserConsentSettings> settings = manager._settings;
  std::shared_ptr<UserConsentLocalization> texts = manager._localization;
  std::shared_ptr<UserConsentContext> context = manager._context;

  const auto popupTemplate = Resources::LoadPrefab(settings->popupTemplate);
  GameObject* popup = popupTemplate ? Instantiate(*popupTemplate) : nullptr;
  auto* window = popup ? popup->GetComponent<GDPRWindowController>() : nullptr;
  if (!window) {
    LogError("No consent popup template at \"" + settings->popupTemplate +
             "\"; the popup is not shown");
    // A template without the controller has already been instantiated and would stay in the scene
    // with nothing to close it.
    if (popup) Destroy(popup);
    co_return;
  }

  // Shared between the callback and the waiting loop, so it stays valid for whichever of them
  // lasts longer.
  auto accepted = std::make_shared<bool>(false);
  const Ref<GameObject> shown(popup);
  GDPRWindowController::Content content;
  content.onAccept = [accepted, fromSettings, context, popup = shown] {
    // A second press before the popup is gone must not store the answer or destroy the popup
    // again.
    if (*accepted) return;
    *accepted = true;
    // From settings, accepting just closes the popup and leaves the stored answer as it was.
    if (!fromSettings) {
      context->SetGdprConsent(true);
      Log("GDPR consent received!");
    }
    if (popup) Destroy(popup.get());
  };
  content.header = texts->GetHeader();
  content.description = texts->GetDescription(settings->companyName);
  content.termsLabel = texts->GetTermsButton();
  content.privacyLabel = texts->GetPrivacyButton();
  content.termsLink = settings->termsLink;
  content.privacyLink = settings->privacyLink;
  content.acceptLabel = texts->GetAcceptButton();
  content.isHindi = texts->IsHindi();
  content.isOverflow = texts->IsOverflow();
  content.isThai = texts->IsThai();
  content.companyName = settings->companyName;
  content.companyLogo = settings->companyLogo.Load();
  content.secondLogo = settings->secondLogo.Load();
  content.languageCode = texts->currentLanguage;
  window->Initialize(std::move(content));

  Log("GDPR window is shown! Wait for confirmation");
  // A popup destroyed with its scene gives no answer to wait for.
  while (!*accepted && shown) co_await WaitFrame{};
}

void UserConsentManager::Start(Routine operation) { Host()->StartCoroutine(std::move(operation)); }

Component* UserConsentManager::Host() {
  // Created on first use, and again if the object behind the reference has been destroyed.
  if (!_host) {
    GameObject* host = GameObject::Create("UserConsentManager");
    // Keeps the host through scene changes, so a flow started in one scene can finish in another.
    DontDestroyOnLoad(host);
    _host = host->AddComponent<ConsentHost>();
  }
  return _host.get();
}

void UserConsentManager::Log(const std::string& message) { Debug::Log(LogPrefix + message); }
void UserConsentManager::LogWarning(const std::string& message) {
  Debug::LogWarning(LogPrefix + message);
}
void UserConsentManager::LogError(const std::string& message) {
  Debug::LogError(LogPrefix + message);
}

// Drops what the platform answered in this run; the answers in the preferences stay for the
// manager that the next Instance call makes.
void UserConsentManager::EndOfRun() { instance.reset(); }

}  // namespace Vessin
