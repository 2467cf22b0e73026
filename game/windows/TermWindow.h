#pragma once
#include "game/windows/BaseWindow.h"

// The terms-of-use window: accepting hands the player's consent to the ad SDK, starts the
// advertisements and goes on to the game window; the two links open the privacy and terms
// pages. The game stands still while it is open. The scene registers it like every window, and
// nothing opens it: consent at start-up is the consent flow's.
class TermWindow : public BaseWindow {
 public:
  void OnButtonAcceptClicked();
  void OnButtonPrivacyClicked();
  void OnButtonAgreementClicked();

  void OnEnable() override;
  void OnDisable() override;
};
