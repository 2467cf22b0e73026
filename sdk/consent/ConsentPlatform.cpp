/*
 * Plays a consent-management platform scripted by the configuration: it starts after some frames,
 * reports the consents, shows the first layer and saves the answer. Initialize queues a
 * PendingStart, CmpHost::Update counts it down and calls one of its callbacks, and ShowFirstLayer
 * works only after a successful start. The state sits in one Platform value that the engine's
 * reset replaces. Configure has to come before Initialize, or the start fails.
 */
#include "sdk/consent/ConsentPlatform.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Configuration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/time/DateTime.h"
#include "sdk/consent/CmpFirstLayer.h"
#include "sdk/consent/CmpStoredConsents.h"

namespace {
constexpr int kDefaultAnswerFrames = 3;
constexpr const char* kVersion = "1.0.0";

struct Service {
  std::string templateId;
  std::string dataProcessor;
  bool isEssential = false;
};

// The services of the game's SDKs, as the platform's settings would list them.
const std::vector<Service>& DefaultServices() {
  static const std::vector<Service> services = {
      {"cmp-consent-storage", "Consent management", true},
      {"ads-mediation", "Ad mediation", false},
      {"ads-header-bidding", "Header bidding", false},
      {"app-analytics", "App analytics", false},
      {"attribution", "Attribution", false},
      {"metrics", "Metrics", false},
      {"social-app-events", "Social app events", false},
  };
  return services;
}

// A start asked for but not yet answered. There is room for one: queuing another replaces it, and
// the replaced callbacks are not called.
struct PendingStart {
  int framesLeft = 0;
  std::string failure;  // empty: the start succeeds
  std::function<void(const CmpReadyStatus&)> onSuccess;
  std::function<void(const std::string&)> onFailure;
};

// The default values mean not configured, not started and nothing showing, so assigning a new
// Platform is the whole reset.
struct Platform {
  std::optional<CmpOptions> options;
  Ref<GameObject> sceneObject;
  std::optional<PendingStart> pending;
  bool initialized = false;
  Ref<CmpFirstLayer> firstLayer;
  int initializeCount = 0;
  int firstLayerShowCount = 0;
};

void EndOfRun();

// The SDK lives for one run of the app: the engine's shutdown forgets it.
Platform& P() {
  static Platform platform;
  static const bool hooked = (Engine::AddResetHook(&EndOfRun), true);
  (void)hooked;
  return platform;
}

void EndOfRun() { P() = Platform(); }

// Finds one key of the "consentPlatform" object; null if the key is absent, or if the object is
// absent or of another type.
const nlohmann::json* Script(const char* key) {
  const nlohmann::json& all = Configuration::Values();
  if (!all.contains("consentPlatform") || !all["consentPlatform"].is_object()) return nullptr;
  const nlohmann::json& script = all["consentPlatform"];
  return script.contains(key) ? &script[key] : nullptr;
}

std::string Upper(std::string text) {
  // std::toupper is undefined for negative values other than EOF, which a plain char may hold,
  // hence the unsigned char.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// "de-DE" -> "DE", "zh-Hant-TW" -> "TW"; none for a culture without a region.
std::string CultureRegion() {
  const std::string culture = CultureInfo::CurrentCultureName();
  const size_t dash = culture.rfind('-');
  // Only a last part of two characters counts as a region: "de-DE" leaves 5 - 2 - 1 = 2, while
  // "zh-Hant" leaves 4 and gives none.
  if (dash == std::string::npos || culture.size() - dash - 1 != 2) return "";
  return Upper(culture.substr(dash + 1));
}

CmpLocation Location() {
  return {Upper(Configuration::GetString("consentPlatform.country", CultureRegion())),
          Upper(Configuration::GetString("consentPlatform.region", ""))};
}

std::vector<Service> Services() {
  const nlohmann::json* scripted = Script("services");
  // A configured array replaces the default services, even when it is empty; any other type leaves
  // the defaults.
  if (!scripted || !scripted->is_array()) return DefaultServices();
  std::vector<Service> services;
  for (const auto& s : *scripted) {
    if (!s.is_object()) continue;
    services.push_back({s.value("templateId", std::string()),
                        s.value("dataProcessor", std::string()), s.value("isEssential", false)});
  }
  return services;
}

// Before the player answers, only the essential services count as granted.
std::vector<CmpConsent> UnansweredConsents() {
  std::vector<CmpConsent> consents;
  for (const Service& s : Services()) {
    // Filled by position, so the order has to follow CmpConsent's fields: the first isEssential is
    // the status, the later one the flag itself.
    consents.push_back({s.templateId,
                        s.isEssential,
                        {{"initialPageLoad", s.isEssential, DateTime::UtcNow()}},
                        s.dataProcessor,
                        kVersion,
                        s.isEssential,
                        "IMPLICIT"});
  }
  return consents;
}

CmpReadyStatus ReadyStatus() {
  CmpReadyStatus status;
  // Needs the options to be set; Initialize turns a start without them into a failure, which never
  // gets here.
  const std::string& settingsId = P().options->settingsId;
  const auto stored = CmpStoredConsents::Load(settingsId);
  // Consent is to be collected only while no answer is stored. The ruleset's banner flag takes the
  // same value, so both are false for a player who has answered.
  status.shouldCollectConsent = !stored;
  status.consents = stored ? *stored : UnansweredConsents();
  status.geolocationRuleset = CmpGeolocationRuleset{settingsId, status.shouldCollectConsent};
  status.location = Location();
  return status;
}

CmpResponse Answer(bool accepted) {
  // Starts from the stored consents if there are any, so the history grows with each answer
  // instead of beginning again.
  const auto stored = CmpStoredConsents::Load(P().options->settingsId);
  CmpResponse response{accepted ? "AcceptAll" : "DenyAll", stored ? *stored : UnansweredConsents()};
  for (CmpConsent& c : response.consents) {
    // Denying leaves essential services granted: with accepted false, the status equals
    // isEssential.
    c.status = accepted || c.isEssential;
    c.type = "EXPLICIT";
    c.history.push_back(
        {accepted ? "acceptAllServices" : "denyAllServices", c.status, DateTime::UtcNow()});
  }
  CmpStoredConsents::Save(P().options->settingsId, response.consents);
  return response;
}

class CmpHost : public Component {
 public:
  void Update() override {
    auto& pending = P().pending;
    // With framesLeft at 3, two updates bring it to 2 and 1 and return; the third brings it to 0
    // and answers. The first test keeps the decrement away from an empty optional.
    if (!pending || --pending->framesLeft > 0) return;
    // Moved out and cleared before either callback, so that a callback can call Initialize again
    // without its new start being wiped.
    PendingStart start = std::move(*pending);
    pending.reset();
    if (!start.failure.empty()) {
      if (start.onFailure) start.onFailure(start.failure);
      return;
    }
    // Set before the callback, so that onSuccess can show the first layer straight away.
    P().initialized = true;
    if (start.onSuccess) start.onSuccess(ReadyStatus());
  }
};
}  // namespace

void ConsentPlatform::Configure(const CmpOptions& options) { P().options = options; }

GameObject* ConsentPlatform::SceneObject() {
  // Created on first need and kept across scene loads. It carries the CmpHost whose Update answers
  // a start, which is why Initialize asks for it first.
  if (!P().sceneObject) {
    GameObject* object = GameObject::Create(SdkName);
    DontDestroyOnLoad(object);
    object->AddComponent<CmpHost>();
    P().sceneObject = object;
  }
  return P().sceneObject.get();
}

void ConsentPlatform::Initialize(std::function<void(const CmpReadyStatus&)> onSuccess,
                                 std::function<void(const std::string&)> onFailure) {
  SceneObject();
  ++P().initializeCount;
  const nlohmann::json* start = Script("start");
  const std::string mode = start && start->is_string() ? start->get<std::string>() : "answer";
  // The call has been counted by now, but no start is queued, so neither callback runs for it.
  if (mode == "never") return;
  PendingStart pending;
  // Values below 1 count as 1, which means the host's next Update answers.
  pending.framesLeft =
      std::max(1, Configuration::GetInt("consentPlatform.answerAfterFrames", kDefaultAnswerFrames));
  // Tested before the scripted failure, so a missing configuration is the reason reported when
  // both apply.
  if (!P().options) {
    pending.failure = "the platform was started before it was configured";
  } else if (mode == "fail") {
    pending.failure = Configuration::GetString("consentPlatform.failure", "network error");
  }
  pending.onSuccess = std::move(onSuccess);
  pending.onFailure = std::move(onFailure);
  P().pending = std::move(pending);
}

bool ConsentPlatform::IsInitialized() { return P().initialized; }

void ConsentPlatform::ShowFirstLayer(std::function<void(const CmpResponse&)> onDismiss) {
  // This refusal and the next one only log: onDismiss is not called and the show count stays as it
  // is.
  if (!P().initialized) {
    Debug::LogError("Consent platform: the first layer was asked for before the platform started");
    return;
  }
  if (P().firstLayer) {
    Debug::LogWarning("Consent platform: the first layer is showing already");
    return;
  }
  ++P().firstLayerShowCount;
  P().firstLayer = CmpFirstLayer::Build(SceneObject()->transform(),
                                        [onDismiss = std::move(onDismiss)](bool accepted) {
                                          // The answer is saved first, then the dialog goes, and
                                          // the callback comes last, so onDismiss finds the
                                          // consents stored and can show the layer again.
                                          const CmpResponse response = Answer(accepted);
                                          if (P().firstLayer) Destroy(P().firstLayer->gameObject());
                                          // Cleared here so that IsFirstLayerShowing is false at
                                          // once, whenever Destroy takes effect.
                                          P().firstLayer = nullptr;
                                          if (onDismiss) onDismiss(response);
                                        });
}

bool ConsentPlatform::IsFirstLayerShowing() { return static_cast<bool>(P().firstLayer); }

const std::optional<CmpOptions>& ConsentPlatform::RecordedOptions() { return P().options; }
// Counts starts that fail or are never answered too, whereas FirstLayerShowCount leaves out
// refused calls.
int ConsentPlatform::InitializeCount() { return P().initializeCount; }
int ConsentPlatform::FirstLayerShowCount() { return P().firstLayerShowCount; }
