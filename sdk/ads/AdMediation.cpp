/*
 * Stores the two privacy answers in one process-wide record, where an unset value differs from a
 * refusal.
 */
#include "sdk/ads/AdMediation.h"

#include "engine/core/Engine.h"

namespace {
struct Switches {
  std::optional<bool> hasUserConsent;
  std::optional<bool> doNotSell;
};

Switches& S() {
  static Switches switches;
  return switches;
}

void Clear() { S() = Switches(); }

void HookEndOfRun() {
  // Both setters come through here, but the static registers Clear just once, at the first answer
  // given.
  static const bool hooked = (Engine::AddResetHook(&Clear), true);
  (void)hooked;
}
}  // namespace

void AdMediation::SetHasUserConsent(bool hasUserConsent) {
  HookEndOfRun();
  S().hasUserConsent = hasUserConsent;
}

void AdMediation::SetDoNotSell(bool doNotSell) {
  HookEndOfRun();
  S().doNotSell = doNotSell;
}

std::optional<bool> AdMediation::HasUserConsent() { return S().hasUserConsent; }
std::optional<bool> AdMediation::DoNotSell() { return S().doNotSell; }
