/*
 * Readies the menu at every show and turns its button presses into actions. OnWindowShow
 * subscribes to both play buttons, has the game controller prepare the level, sets up the meta
 * controller once, then resets popups and labels. A play button answers through its event, which
 * reaches OnInGameButtonClicked by way of SetOnInGameButtonState and leads to the game window.
 * OnWindowClose ends both subscriptions.
 */
#include "game/windows/MenuWindow.h"

#include "engine/text/Format.h"
#include "game/foundation/AudioSettings.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameWindow.h"
#include "game/localisation/LocaleService.h"
#include "game/meta/AreaCompletePopup.h"
#include "game/meta/MetaController.h"
#include "game/meta/StarCounter.h"
#include "game/services/AdsManager.h"
#include "game/startup/GameLoader.h"
#include "game/startup/LevelLoadBtn.h"
#include "game/windows/SettingsWindow.h"
#include "game/windows/WindowManager.h"

namespace {
void PlayButtonSound() { AudioSettings::Play(SoundTypes::Button); }

std::string LocalString(const std::string& id) {
  return Core::Services::LocaleService::Instance().GetString(id);
}

// The localised string serves as the format pattern; without a game controller the number shown is
// 0.
std::string LevelLabel() {
  const GameController* controller = GameController::Instance();
  return Format(LocalString("level_number_small"), controller ? controller->LevelIndex() : 0);
}

// An unwired button gives an empty connection, so either play button may be absent from the
// layout.
ScopedConnection ListenToPlayButton(const Ref<LevelLoadBtn>& button, MenuWindow* menu) {
  if (!button) return {};
  return button->LoadBtnStateEvent.Subscribe([self = Ref<MenuWindow>(menu)](bool value) {
    if (self) self->SetOnInGameButtonState(value);
  });
}
}  // namespace

void MenuWindow::OnEnable() { isOpened = true; }

void MenuWindow::OnDisable() { isOpened = false; }

void MenuWindow::OnWindowShow() {
  if (GameLoader* loader = GameLoader::instance(); loader && loader->MusicController) {
    loader->MusicController->SwitchToMenuMusic();
  }
  _playListener = ListenToPlayButton(menuComponents.levelLoadBtn, this);
  _metaPlayListener = ListenToPlayButton(menuComponents.levelLoadBtnMeta, this);
  if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
  // Comes before the labels are written, since LevelLabel reads the index from the controller.
  if (GameController* controller = GameController::Instance()) {
    controller->UpdateLevelIndex(0, false);
    controller->PrepareLevel();
  }
  MetaController* meta = metaController.get();
  // The flag is set only once a meta controller was there to configure, so a show without one
  // leaves the setup to a later show.
  if (meta && !_isInited) {
    meta->Configure(menuComponents);
    meta->ActivateMeta();
    _isInited = true;
  }
  if (meta) meta->CheckNotification(false);
  if (menuComponents.starCounter) menuComponents.starCounter->RefreshText(false);
  if (menuComponents.metaBackground) menuComponents.metaBackground->SetActive(false);
  if (menuComponents.NotEnoughPopup) menuComponents.NotEnoughPopup->SetActive(false);
  if (menuComponents.areaCompletePopup) menuComponents.areaCompletePopup->Deactivate();
  // Only the first play button is asked, and its answer decides the text of both labels; without
  // that button the level number is shown.
  const bool offline =
      menuComponents.levelLoadBtn && menuComponents.levelLoadBtn->IsBtnInOfflineStatus();
  SetLevelLabels(offline ? LocalString("internet_connect_2") : LevelLabel());
  if (meta) meta->ChangeLocalizationText();
}

void MenuWindow::OnWindowClose() {
  // Once disconnected, a play button that becomes ready after the close cannot start a level from
  // here.
  _playListener.Disconnect();
  _metaPlayListener.Disconnect();
  if (metaController) metaController->HideAllPopups();
}

void MenuWindow::SetLevelLabels(const std::string& text) {
  if (menuComponents.tmp_Level) menuComponents.tmp_Level->SetText(text);
  if (menuComponents.tmo_Level1) menuComponents.tmo_Level1->SetText(text);
}

// Writes the number without asking for the offline status, so it replaces the connection message
// that OnWindowShow may have put there.
void MenuWindow::SetLevelLocaleAndValue() {
  SetLevelLabels(LevelLabel());
  if (metaController) metaController->ChangeLocalizationText();
}

void MenuWindow::SetOnInGameButtonState(bool value) {
  if (value) OnInGameButtonClicked();
}

void MenuWindow::OnInGameButtonClicked() {
  GameController* controller = GameController::Instance();
  // A second press in the frame the level was started finds the game window current.
  if (WindowManager::CurrentWindow() != this || !controller) return;
  PlayButtonSound();
  controller->LoadNextLevel(false);
  WindowManager::ShowWindow<GameWindow>(true);
  // Both buttons are left usable for the menu's next opening, whichever of them was pressed.
  if (menuComponents.inGameButton) menuComponents.inGameButton->interactable = true;
  if (menuComponents.metaInGameButton) menuComponents.metaInGameButton->interactable = true;
}

void MenuWindow::OnSettingsButtonClicked() {
  PlayButtonSound();
  WindowManager::ShowWindow<SettingsWindow>(false);
}

void MenuWindow::OnMetaButtonClicked() {
  PlayButtonSound();
  if (metaController) metaController->ShowPopup();
}
