/*
 * Stands in for a consent dialogue: the flow shows nothing, waits a frame and calls back, while
 * the answer itself is read from the preferences. The manager is a single instance made on first
 * use and dropped at an engine reset. Its routines run on a host object that it creates when first
 * needed.
 */
#include "game/services/UserConsentManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Vessin {

namespace {
constexpr const char* kGdprConsentKey = "cons";

class ConsentFlowHost : public Component {};
}  // namespace

UserConsentManager& UserConsentManager::Instance() {
  // After a reset the next call builds a new manager, but the static keeps the hook from being
  // added again.
  if (!instance) {
    static const bool hooked = (Engine::AddResetHook(&EndOfRun), true);
    (void)hooked;
    instance.reset(new UserConsentManager());
  }
  return *instance;
}

void UserConsentManager::StartFlow(std::function<void()> onFlowFinished) {
  Log("No consent screens in this build; the stored answer stands.");
  FlowHost()->StartCoroutine(Flow(std::move(onFlowFinished)));
}

Routine UserConsentManager::Flow(std::function<void()> onFlowFinished) {
  // Puts a frame between the start of the flow and its callback.
  co_await WaitFrame{};
  Log("Vessin flow finished!");
  if (onFlowFinished) onFlowFinished();
}

// A missing entry reads as 0, so a player who never answered counts as not having consented.
bool UserConsentManager::GdprConsent() const { return PlayerPrefs::GetInt(kGdprConsentKey, 0) > 0; }

Component* UserConsentManager::FlowHost() {
  // The manager starts its routines through a component, so it keeps one on an object that
  // survives scene changes. An empty reference leads to a new host.
  if (!_flowHost) {
    GameObject* host = GameObject::Create("UserConsentManager");
    DontDestroyOnLoad(host);
    _flowHost = host->AddComponent<ConsentFlowHost>();
  }
  return _flowHost.get();
}

void UserConsentManager::Log(const std::string& message) { Debug::Log(LogPrefix + message); }

void UserConsentManager::EndOfRun() { instance.reset(); }

}  // namespace Vessin
