/*
 * Drives the look of the play button while the next level pack is missing. On enable it subscribes
 * to the download service, then checks whether a pack is needed; if so, the button goes offline
 * and a routine probes the network until it can start the download. The service's events then
 * change the label and icon, and ResetBtnUI makes the button usable again. A failed download
 * starts the cycle over.
 */
#include "game/startup/LevelLoadBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GameSettings.h"
#include "game/localisation/LocaleService.h"
#include "game/persistence/UserDBManager.h"
#include "game/startup/AddressablesManager.h"
#include "game/startup/InternetConnectionChecker.h"
#include "game/startup/LoadingIcon.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/WindowManager.h"

namespace {
// Must equal the number of subscriptions SubscribeEvents adds; otherwise UnSubscribeEvents would
// leave part of a set behind or cut into another one.
constexpr int kListenersPerSet = 5;

std::string LocalString(const std::string& id) {
  return Core::Services::LocaleService::Instance().GetString(id);
}
}  // namespace

bool LevelLoadBtn::IsBtnInOfflineStatus() const {
  if (!UserDBManager::user) return false;
  const UserRecord& user = UserDBManager::user->Current();
  const auto settings = GameSettings::Instance();
  // With a threshold of 20, a player with 19 completed levels is left alone, and from 20 on the
  // pack is required. The same 20 applies when there are no settings.
  const int threshold = settings ? settings->serverParametres.startLoadingAfterLvl : 20;
  if (user.levelCompleteCount.GetValue() < threshold || user.nextLvlsPackIsLoaded) return false;
  // Past the end of the order no pack follows: waiting for one would leave the button dead.
  return !AddressablesManager::LevelKeysFrom(user.currentLevel.GetValue()).empty();
}

void LevelLoadBtn::OnEnable() {
  // Subscribing comes first, so that the button hears the events of a download its own check
  // starts.
  SubscribeEvents();
  CheckLoadBtnState();
}

void LevelLoadBtn::OnDisable() {
  // Switched off with its own object, it keeps following the service, so that a hidden button
  // still ends in the right look; the next enable then adds a second set of listeners.
  if (gameObject()->activeSelf()) UnSubscribeEvents();
}

void LevelLoadBtn::OnDestroy() {
  // The service outlives the button: nothing may call it once it is gone.
  for (Connection& listener : _serviceListeners) listener.Disconnect();
  _serviceListeners.clear();
}

void LevelLoadBtn::SubscribeEvents() {
  AddressablesManager* service = AddressablesManager::Instance();
  // Without a service no listener is added; UnSubscribeEvents allows for that by stopping at an
  // empty list.
  if (!service) return;
  const Ref<LevelLoadBtn> self(this);
  _serviceListeners.push_back(service->LoadStartEvent.Subscribe([self](bool value) {
    if (self) self->OnServerLoadStart(value);
  }));
  _serviceListeners.push_back(service->LoadProgressEvent.Subscribe([self](float value) {
    if (self) self->OnServerLoadProgress(value);
  }));
  _serviceListeners.push_back(service->LoadEndEvent.Subscribe([self](bool value) {
    if (self) self->OnServerLoadEnd(value);
  }));
  _serviceListeners.push_back(service->LoadFailedEvent.Subscribe([self](bool value) {
    if (self) self->OnLoadFailed(value);
  }));
  _serviceListeners.push_back(service->NothingtToLoad.Subscribe([self](bool value) {
    if (self) self->OnAlreadyLoadedEnd(value);
  }));
}

void LevelLoadBtn::UnSubscribeEvents() {
  // One set at a time, the last added, as a second enable added a second set.
  for (int i = 0; i < kListenersPerSet && !_serviceListeners.empty(); ++i) {
    _serviceListeners.back().Disconnect();
    _serviceListeners.pop_back();
  }
}

void LevelLoadBtn::CheckLoadBtnState() {
  // Keeps to one check at a time. It comes before the visibility test, so a hidden button is left
  // with no check running.
  if (_checkIfCanLoadLevelRoutine) StopCoroutine(_checkIfCanLoadLevelRoutine);
  // A hidden button that still hears the service checks again when it is shown.
  if (!gameObject()->activeInHierarchy()) return;
  _checkIfCanLoadLevelRoutine = StartCoroutine(CheckIfCanLoadLevel());
}

Routine LevelLoadBtn::CheckIfCanLoadLevel() {
  if (!IsBtnInOfflineStatus()) co_return;
  SetTargetBtnToOfflineState();
  // With canLoadLvls false the button stays in its offline look, and neither a probe nor a
  // download is started from here.
  if (!canLoadLvls) co_return;
  while (true) {
    // Both are looked up again on each pass, since either may have gone while the routine was
    // suspended.
    InternetConnectionChecker* checker = InternetConnectionChecker::Instance();
    AddressablesManager* service = AddressablesManager::Instance();
    if (!checker || !service) co_return;
    // An earlier check's success is enough to start the download without a new probe.
    if (checker->isInternetOn) {
      co_await service->LoadLevelsFromServer(true);
      co_return;
    }
    // The check writes isInternetOn before its task is done, so the next pass reads the new answer
    // and probes again if it is still false.
    AsyncOperation task = checker->CheckConnection();
    while (!task.isDone()) co_await WaitFrame{};
  }
}

void LevelLoadBtn::SetTargetBtnToOfflineState() {
  if (loadingIcon) loadingIcon->StopLoadingIconAnim();
  SetImageAlpha(fadeBtnValue);
  if (btnText) btnText->SetText(LocalString("internet_connect_2"));
  if (button) button->interactable = false;
  if (btnAnimator) btnAnimator->SetEnabled(false);
}

void LevelLoadBtn::ResetBtnUI() {
  SetLabelInsets(btnTextDefaultOffsetX);
  if (loadingIcon) loadingIcon->StopLoadingIconAnim();
  SetImageAlpha(1);
  // When the menu is the current window it writes the level label itself; otherwise the button
  // falls back to the general "continue" text.
  if (auto* menu = dynamic_cast<MenuWindow*>(WindowManager::CurrentWindow())) {
    menu->SetLevelLocaleAndValue();
  } else if (btnText) {
    btnText->SetText(LocalString("button_continue"));
  }
  if (button) button->interactable = true;
  if (btnAnimator) btnAnimator->SetEnabled(true);
}

void LevelLoadBtn::OnLevelLoadBtnClick() { LoadBtnStateEvent.Invoke(true); }

// Changes only the label and icon, so a button made unclickable by the offline state stays so
// until the download ends.
void LevelLoadBtn::OnServerLoadStart(bool) {
  SetLabelInsets(-btnTextPaddingValue);
  if (btnText) btnText->SetText(LocalString("downloading"));
  if (loadingIcon) loadingIcon->StartLoadingIconAnim();
}

void LevelLoadBtn::OnServerLoadProgress(float) {}

// Runs after a failure too; LoadFailedEvent follows and returns the button to the offline state.
void LevelLoadBtn::OnServerLoadEnd(bool) { ResetBtnUI(); }

void LevelLoadBtn::OnAlreadyLoadedEnd(bool) { ResetBtnUI(); }

void LevelLoadBtn::OnLoadFailed(bool) {
  SetTargetBtnToOfflineState();
  if (InternetConnectionChecker* checker = InternetConnectionChecker::Instance()) {
    // Cleared so that the new check probes the network first; a leftover true would send it
    // straight into another download.
    checker->isInternetOn = false;
  }
  CheckLoadBtnState();
}

// With default offsets of 10 and 5, a right value of 10 gives corners (10, 5) and (-10, -5), an
// even inset. A padding of 30 arrives as -30 and moves the right offset to +30, while the left one
// stays at 10.
void LevelLoadBtn::SetLabelInsets(float right) {
  if (!btnText) return;
  auto* rect = static_cast<RectTransform*>(btnText->transform());
  rect->SetOffsetMin({btnTextDefaultOffsetX, btnTextDefaultOffsetY});
  rect->SetOffsetMax({-right, -btnTextDefaultOffsetY});
}

// Only the alpha changes, so the graphic keeps its tint; a button without a target graphic is left
// as it is.
void LevelLoadBtn::SetImageAlpha(float alpha) {
  Graphic* image = button ? button->targetGraphic.get() : nullptr;
  if (!image) return;
  image->color.a = alpha;
}
