/*
 * Runs the settings dialog from show to close. Showing it picks a layout, subscribes to the three
 * switches and sets them from the user record. A flip then comes back through onChangeState and is
 * saved at once, so closing has nothing left to store. Disabling the window drops those
 * subscriptions. The back button starts the shrink animation, whose callback does the real closing
 * and unpauses a level underneath. The language, mail, page and consent buttons hand their work to
 * shared services and leave the window open.
 */
#include "game/windows/SettingsWindow.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/GameSettings.h"
#include "game/foundation/HapticsAdapter.h"
#include "game/foundation/ImageColorLerp.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/foundation/SettingsWindowParametres.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameWindow.h"
#include "game/localisation/LocaleService.h"
#include "game/persistence/UserDBManager.h"
#include "game/services/consent/UserConsentManager.h"
#include "game/startup/GameLoader.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/QuitWindow.h"
#include "game/windows/Switcher.h"
#include "game/windows/WindowManager.h"

using Core::Services::LocaleService;
using Vessin::UserConsentManager;

namespace {
void PlayButtonSound() { AudioSettings::Play(SoundTypes::Button); }

void RaiseActivity(bool active) {
  if (SettingsWindow::onSettingsWindowWindowActivity.HasSubscribers()) {
    SettingsWindow::onSettingsWindowWindowActivity.Invoke(active);
  }
}

// Null, with the reason logged, when start-up could not make the manager.
UserConsentManager* ConsentManager() {
  try {
    return &UserConsentManager::Instance();
  } catch (const Vessin::UserConsentException& e) {
    Debug::LogError(std::string("Settings: no consent choices to offer: ") + e.what());
    return nullptr;
  }
}

// The caller names the help record's field by member pointer, so one function serves the three
// pages. The button sounds even when there are no settings to take a link from.
void OpenHelpPage(std::string HelpParametres::*page) {
  PlayButtonSound();
  if (auto settings = GameSettings::Instance()) Application::OpenURL(settings->help.*page);
}

std::string Trimmed(const std::string& text) {
  const size_t begin = text.find_first_not_of(" \t\r\n");
  // Text of nothing but blanks has no first character to cut from. Otherwise " a b \n" begins at 1
  // and ends at 3, which gives the three characters "a b"; inner spaces stay.
  if (begin == std::string::npos) return "";
  return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}
}  // namespace

void SettingsWindow::OnChangeMusicSwitcherState(bool state) {
  UserRecord& user = UserDBManager::user->Current();
  user.isMusic = state;
  user.Save();
  // The choice is saved before the music is touched, so it is kept even when there is no loader or
  // music controller to apply it.
  GameLoader* loader = GameLoader::instance();
  if (loader && loader->MusicController) loader->MusicController->UpdateMusicEnable(state);
}

void SettingsWindow::OnChangeSoundSwitcherState(bool state) {
  UserRecord& user = UserDBManager::user->Current();
  user.isSound = state;
  user.Save();
}

void SettingsWindow::OnChangeVibrationSwitcherState(bool state) {
  UserRecord& user = UserDBManager::user->Current();
  user.isVibration = state;
  user.Save();
  // The adapter reads the switch just saved: turning it on gives one pulse, off none.
  HapticsAdapter::Vibrate(VibratePower::Meduim);
}

void SettingsWindow::OnButtonBackClicked() {
  PlayButtonSound();
  // Presses stop before the animation starts, and OnEnable lets them in again the next time the
  // window opens.
  if (contentGroup) contentGroup->blocksRaycasts = false;
  if (fadingShroud) fadingShroud->LerpImageDown();
  // Without the animation or its target no callback would come, so the window closes at once.
  if (!scalingDownAnimation || !content) {
    CloseWindow();
    return;
  }
  // The close waits for the animation's callback, which tests the reference first because the
  // window may be gone by then.
  scalingDownAnimation->StartAnimation(content->transform(), [window = Ref<SettingsWindow>(this)] {
    if (window) window->CloseWindow();
  });
}

void SettingsWindow::CloseWindow() {
  GameWindow* gameWindow = WindowManager::GetGameWindow();
  // Over the menu the game window is not active, and there is no level to unpause.
  if (gameWindow && gameWindow->gameObject()->activeSelf()) {
    if (auto* controller = GameController::Instance()) controller->Unpause();
  }
  WindowManager::CloseCurrentWindow();
}

void SettingsWindow::OnButtonMainMenuClicked() {
  auto* controller = GameController::Instance();
  // After the game has ended the button does nothing, not even its sound.
  if (!controller || controller->State() == GameStates::AfterGame) return;
  PlayButtonSound();
  controller->Pause();
  // Opened as an overlay, so the settings stay open beneath the quit window.
  WindowManager::ShowWindow<QuitWindow>(false);
}

void SettingsWindow::OnButtonSwitchLanguageClicked() {
  LocaleService& locale = LocaleService::Instance();
  const auto& languages = locale.SupportedLanguages();
  size_t current = 0;
  // A language missing from the list leaves current at the list's size, which then counts as the
  // last entry.
  while (current < languages.size() && languages[current].first != locale.CurrentLanguage()) {
    ++current;
  }
  // With three languages, index 0 moves on to index 1, while index 2 gives 3 >= 3 and wraps to the
  // default. An empty list also ends at the default.
  const bool last = current + 1 >= languages.size();
  locale.SetLanguage(last ? LocaleService::DefaultLanguage : languages[current + 1].first);
  if (langText) langText->SetText(locale.GetString("set_language"));
  // The menu's play label is written by code, not by a translated item.
  if (MenuWindow* menu = WindowManager::GetMenuWindow()) menu->SetLevelLocaleAndValue();
}

std::string SettingsWindow::MyEscapeURL(const std::string& text) {
  std::string escaped = Utf8::FormUrlEncode(text);
  // Form encoding writes a real plus as "%2B", so each '+' found here is a space. "a+b" becomes
  // "a%20b", and the search goes on at 4, just past the three characters put in.
  for (size_t at = escaped.find('+'); at != std::string::npos; at = escaped.find('+', at + 3)) {
    escaped.replace(at, 1, "%20");
  }
  return escaped;
}

std::string SettingsWindow::ContactMailAddress() {
  auto settings = GameSettings::Instance();
  // Without settings a default-built record is used, so an address is still composed.
  const HelpParametres help = settings ? settings->help : HelpParametres();
  // The parts join without spaces: a mail client reads "& body=" as no body at all.
  return "mailto:" + Trimmed(help.emailAddress) + "?subject=" +
         MyEscapeURL(help.emailSubject + " [v." + Application::version() + "] device " +
                     SystemInfo::deviceUniqueIdentifier()) +
         "&body=" + MyEscapeURL(help.emailBody);
}

void SettingsWindow::OnButtonContactClicked() {
  PlayButtonSound();
  const std::string address = ContactMailAddress();
  Debug::Log("ContactUs: " + address);
  Application::OpenURL(address);
}

void SettingsWindow::OnButtonAgreementClicked() { OpenHelpPage(&HelpParametres::agreementUrl); }
void SettingsWindow::OnButtonTermsClicked() { OpenHelpPage(&HelpParametres::termsUrl); }
void SettingsWindow::OnButtonPrivacyClicked() { OpenHelpPage(&HelpParametres::privacyUrl); }

void SettingsWindow::OnConsentSettingsClicked() {
  if (UserConsentManager* consent = ConsentManager()) {
    consent->Start(UserConsentManager::ShowGdprDialog(true));
  }
}

void SettingsWindow::OnPrivacySettingsClicked() {
  if (UserConsentManager* consent = ConsentManager())
    consent->Start(consent->ShowCmpFromSettings());
}

void SettingsWindow::OnWindowShow() {
  // Switched on first, so that the back button stays usable when no layout is found; a layout may
  // hide it again.
  if (buttonBack) buttonBack->SetActive(true);
  SetWindowParametres();
  const Ref<SettingsWindow> self(this);
  if (musicSwitcher) {
    // The connection is kept in a member so that OnDisable can end it.
    _musicConnection = musicSwitcher->onChangeState.Subscribe([self](bool on) {
      if (self) self->OnChangeMusicSwitcherState(on);
    });
  }
  if (soundSwitcher) {
    _soundConnection = soundSwitcher->onChangeState.Subscribe([self](bool on) {
      if (self) self->OnChangeSoundSwitcherState(on);
    });
  }
  if (vibrationSwitcher) {
    _vibrationConnection = vibrationSwitcher->onChangeState.Subscribe([self](bool on) {
      if (self) self->OnChangeVibrationSwitcherState(on);
    });
  }
  const UserRecord& user = UserDBManager::user->Current();
  for (auto [switcher, state] :
       {std::pair{musicSwitcher.get(), user.isMusic}, std::pair{soundSwitcher.get(), user.isSound},
        std::pair{vibrationSwitcher.get(), user.isVibration}}) {
    if (!switcher) continue;
    // Writing the field directly raises no onChangeState, so loading the saved values does not
    // save them again or set off the vibration pulse. The flag has the switch redraw itself in its
    // next Update.
    switcher->state = state;
    switcher->instantStateChange = true;
  }
}

void SettingsWindow::SetWindowParametres() {
  // The window is stacked only after its show, so the current window is the one below it.
  BaseWindow* below = WindowManager::CurrentWindow();
  // The test for a window below matters: with an empty stack and no game window, two nulls would
  // compare equal and pick the game layout.
  const bool overLevel = below && below == WindowManager::GetGameWindow();
  const auto& layout = overLevel ? androidGameParametres : androidMenuParametres;
  if (!layout) {
    Debug::LogError("SettingsWindow: no layout asset for the " +
                    std::string(overLevel ? "game" : "menu"));
    return;
  }
  if (modal) modal->SetSizeDelta({layout->ModalSize().x, layout->ModalSize().y});
  if (buttonBack) buttonBack->SetActive(layout->IsContinueButtonActive());
  if (textButtonsParent) textButtonsParent->localPosition = layout->TextButtonsLocalPosition();
}

void SettingsWindow::OnEnable() {
  if (contentGroup) contentGroup->blocksRaycasts = true;
  RaiseActivity(true);
  const MenuWindow* menu = WindowManager::GetMenuWindow();
  const UserRecord& user = UserDBManager::user->Current();
  // The way to the menu is hidden while the menu is already open and until both tutorials are
  // complete.
  if (buttonMainMenu &&
      ((menu && menu->isOpened) || !user.isMenuTutorialComplete || !user.isTutorialComplete)) {
    buttonMainMenu->SetActive(false);
  }
}

void SettingsWindow::OnDisable() {
  _musicConnection.Disconnect();
  _soundConnection.Disconnect();
  _vibrationConnection.Disconnect();
  RaiseActivity(false);
  // OnEnable can only hide this button, so it is shown again here for the next opening to decide
  // afresh.
  if (buttonMainMenu) buttonMainMenu->SetActive(true);
}

void SettingsWindow::Start() {
  UserConsentManager* consent = ConsentManager();
  // This only ever switches the entry on. With no manager, or when no button is needed, it stays
  // as the scene set it.
  if (privacySettings && consent && consent->NeedShowCmpButton()) privacySettings->SetActive(true);
}
