#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class Component;

namespace Vessin {

// The publisher's consent manager. This build has neither its popup nor the consent platform:
// the flow shows nothing and ends on the next frame, and the answer is whatever the preferences
// hold from an earlier answer.
class UserConsentManager {
 public:
  static constexpr const char* LogPrefix = "[Tarvek User Consent Manager] ";

  // Made on first use; one a run.
  static UserConsentManager& Instance();

  // Returns at once; onFlowFinished runs once, on the next frame.
  void StartFlow(std::function<void()> onFlowFinished);
  // The stored GDPR answer: "cons" greater than 0.
  bool GdprConsent() const;

  // An info line behind the manager's prefix.
  static void Log(const std::string& message);

 private:
  UserConsentManager() = default;
  // The flow resumes once a frame, whatever scene is loaded, so it runs on a host of its own.
  Component* FlowHost();
  static Routine Flow(std::function<void()> onFlowFinished);
  static void EndOfRun();

  static inline std::unique_ptr<UserConsentManager> instance;
  Ref<Component> _flowHost;
};

}  // namespace Vessin
