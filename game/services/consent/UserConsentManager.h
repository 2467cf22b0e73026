#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class Component;

namespace Vessin {

class UserConsentContext;
class UserConsentLocalization;
class UserConsentSettings;

// The manager cannot be made: its settings are missing or lack a necessary step.
class UserConsentException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The publisher's consent manager: at every start its flow starts the consent platform, shows
// the manager's own consent popup to a player who never accepted it, and the platform's first
// layer to players in the platform's countries; the answers live in the preferences. The
// settings window opens the popup and the platform's layer again.
//
// Not done yet: the app-analytics SDK is not handed its four consents outside the platform's
// countries (the flow only logs that it would), and tracking authorization, which only the
// other mobile system has, is never asked.
class UserConsentManager {
 public:
  static constexpr const char* LogPrefix = "[Tarvek User Consent Manager] ";
  static constexpr int ManagerVersion[3] = {5, 1, 1};

  // Made on first use, one a run. Throws UserConsentException when the settings are missing or
  // lack the consent popup's or the platform's step.
  static UserConsentManager& Instance();

  // Returns at once; the flow runs a step at a time and calls onFlowFinished once, at its end.
  void StartFlow(std::function<void()> onFlowFinished);
  // The stored answer to the consent popup.
  bool GdprConsent() const;
  // Whether the settings window shows its privacy-settings button.
  bool NeedShowCmpButton() const;
  // The platform's first layer from the settings window; does nothing but log while one shows.
  Routine ShowCmpFromSettings();
  // The consent popup, waiting for its accept. Only the flow's popup (not the one opened from
  // settings) stores the answer.
  static Routine ShowGdprDialog(bool fromSettings);
  // Runs one of the manager's operations on its own host, which lives as long as the app.
  void Start(Routine operation);

  const UserConsentContext& Context() const { return *_context; }
  const UserConsentSettings& Settings() const { return *_settings; }

  // Lines behind the manager's prefix.
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);

 private:
  UserConsentManager();
  void CheckSteps();
  Component* Host();
  static Routine Flow(std::shared_ptr<UserConsentSettings> settings,
                      std::shared_ptr<UserConsentLocalization> localization,
                      std::shared_ptr<UserConsentContext> context,
                      std::function<void()> onFlowFinished);
  static void EndOfRun();

  static inline std::unique_ptr<UserConsentManager> instance;
  std::shared_ptr<UserConsentSettings> _settings;
  std::shared_ptr<UserConsentLocalization> _localization;
  std::shared_ptr<UserConsentContext> _context;
  Ref<Component> _host;
};

}  // namespace Vessin
