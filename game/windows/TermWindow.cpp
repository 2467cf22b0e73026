/*
 * Freezes game time while the terms are shown and, on acceptance, records consent before starting
 * the advertisements and the game window. The links only open pages and leave the window as it is.
 */
#include "game/windows/TermWindow.h"

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/time/Time.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/GameWindow.h"
#include "game/persistence/UserDBManager.h"
#include "game/services/AdsManager.h"
#include "game/windows/WindowManager.h"
#include "sdk/ads/AdMediation.h"

namespace {
void PlayButtonSound() { AudioSettings::Play(SoundTypes::Button); }

void OpenHelpPage(std::string HelpParametres::*page) {
  PlayButtonSound();
  const auto settings = GameSettings::Instance();
  if (settings) Application::OpenURL(settings->help.*page);
}
}  // namespace

void TermWindow::OnEnable() { Time::timeScale = 0; }
void TermWindow::OnDisable() { Time::timeScale = 1; }

void TermWindow::OnButtonAcceptClicked() {
  // Consent is handed over before AllInit, so the advertisements start with the answer already in
  // place.
  AdMediation::SetHasUserConsent(true);
  if (UserDBManager::user) {
    UserRecord& user = UserDBManager::user->Current();
    user.completeGDPR = true;
    user.Save();
  }
  if (auto* ads = AdsManager::Instance()) ads->AllInit();
  WindowManager::ShowWindow<GameWindow>(true);
  // Switching the object off also runs OnDisable, which sets time going again at normal speed.
  gameObject()->SetActive(false);
}

void TermWindow::OnButtonPrivacyClicked() { OpenHelpPage(&HelpParametres::privacyUrl); }
void TermWindow::OnButtonAgreementClicked() { OpenHelpPage(&HelpParametres::termsUrl); }
