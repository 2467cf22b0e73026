/*
 * Runs the level-complete screen from award to exit. Opening it stores the star award, resets the
 * view and starts the backdrop, then TextsRoutine starts the particles, the star's flight and the
 * picture's scaling. The buttons come later, through ShowBtnsAfterScaleAndAd, and until then both
 * click handlers do nothing. Continuing or quitting closes the window first and then hands control
 * to the game controller. Steps that must not depend on this window staying active run on the
 * routine host.
 */
#include "game/windows/CompleteLevelWindow.h"

#include <functional>
#include <vector>

#include "engine/text/Format.h"
#include "game/foundation/ActiveObject.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/GameController.h"
#include "game/localisation/TableTextFormat.h"
#include "game/meta/MetaController.h"
#include "game/meta/StarCounter.h"
#include "game/persistence/UserDBManager.h"
#include "game/startup/LevelLoadBtn.h"
#include "game/tutorial/TutorialCompleteWindow.h"
#include "game/windows/LevelCompletedImageLoader.h"
#include "game/windows/WindowManager.h"

namespace {
constexpr float kTextsLead = 0.05f;

void PlayButtonSound() { AudioSettings::Play(SoundTypes::Button); }

std::string LocalString(const std::string& id) {
  return Core::Services::LocaleService::Instance().GetString(id);
}

bool HasUpgrades() {
  auto* meta = MetaController::Instance();
  return meta && meta->IsHaveUpgrades();
}

void SetObjectActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
void SetObjectActive(const Ref<T>& component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

// A routine on the host is not tied to this window, so those started from here take handles to
// what they touch and check them after their wait.
void StartOnHost(Routine routine) {
  if (auto* host = ActiveObject::Instance()) host->StartCoroutine(std::move(routine));
}

// An unset transform counts as the world origin, so the star's start position has a value in every
// case.
Vector3 PositionOf(const Ref<Transform>& transform) {
  return transform ? transform->position() : Vector3::zero();
}
}  // namespace

void CompleteLevelWindow::ControlIsHardLvlObjOnLvlImage(bool state) {
  SetObjectActive(components.hardLvlObjOnLvlImage.get(), state);
}

void CompleteLevelWindow::ControlIsHardLvlObjOnBtn(bool state) {
  SetObjectActive(components.hardLvlObjOnBtn.get(), state);
}

bool CompleteLevelWindow::IsHardLvlObjOnLvlImageShown() const {
  return components.hardLvlObjOnLvlImage && components.hardLvlObjOnLvlImage->activeSelf();
}

bool CompleteLevelWindow::IsHardLvlObjOnBtnShown() const {
  return components.hardLvlObjOnBtn && components.hardLvlObjOnBtn->activeSelf();
}

// The continue container's own active flag stands for both buttons, and the click handlers use it
// as their gate.
bool CompleteLevelWindow::AreButtonsShown() const {
  return components.continueBtnContainer && components.continueBtnContainer->activeSelf();
}

void CompleteLevelWindow::OnWindowShow() {
  if (levelLoadBtn) {
    // Assigned at each opening and disconnected in OnWindowClose. The handler holds a handle, so
    // an event that outlives the window finds nothing to call.
    _continueListener = levelLoadBtn->LoadBtnStateEvent.Subscribe(
        [self = Ref<CompleteLevelWindow>(this)](bool value) {
          if (self) self->SetContinueButtonState(value);
        });
  }
  StarCounter* counter = components.starCounter.get();
  if (counter) {
    // This comes before the award is added below, so the refresh cannot show the new stars ahead
    // of the star's flight.
    counter->RefreshText(false);
    counter->ReturnStarToInitPosition(PositionOf(components.startStarTransform));
    counter->ZeroOpacity();
  }
  // The award is saved at once and not when the star lands, so closing the window in mid-flight
  // loses nothing. With 3 stars and an award of 1 the record holds 4 before the animation begins.
  // Without settings the award is 0, and without upgrades no stars are given.
  if (HasUpgrades() && UserDBManager::user) {
    UserRecord& user = UserDBManager::user->Current();
    const auto settings = GameSettings::Instance();
    const int award = settings ? settings->gameParametres.startsAfterLvl : 0;
    user.starsCount = SafeInt(user.starsCount.GetValue() + award);
    user.Save();
  }
  CheckNotification();
  SetTexts();
  // The reset has to come before the backdrop: it switches off objects that StartBackdrop turns on
  // again, so the other order would leave them hidden.
  ResetView();
  StartBackdrop();
  StartCoroutine(TextsRoutine());
}

// Runs at opening, once the award is stored, and again when the star lands. A missing meta
// controller counts as 0 upgrades, which hides the badge.
void CompleteLevelWindow::CheckNotification() {
  auto* meta = MetaController::Instance();
  const int upgrades = meta ? meta->GetUpgradesCount() : 0;
  SetObjectActive(components.upgradeNotification.get(), upgrades > 0);
  if (components.upgradeCountText) components.upgradeCountText->SetText(Format("{0}", upgrades));
}

void CompleteLevelWindow::SetTexts() {
  auto* controller = GameController::Instance();
  const int level = controller ? controller->PreviousLevelIndex() : 0;
  if (components.tmpLevelCompleted1) {
    components.tmpLevelCompleted1->SetText(
        Core::Services::LocalizedText("level_number_small", "CompleteLevelWindow", level));
  }
  if (components.tmpLevelCompleted2) {
    components.tmpLevelCompleted2->SetText(LocalString("level_number_completed"));
  }
}

void CompleteLevelWindow::ResetView() {
  SetObjectActive(components.winParticle, false);
  SetObjectActive(components.background, false);
  SetObjectActive(vignetteAnimation, false);
  SetObjectActive(flaresAnimation, false);
  SetObjectActive(components.continueBtnContainer.get(), false);
  SetObjectActive(components.textsContainer.get(), false);
  SetObjectActive(components.mainMenuButton, false);
  // Stays off until ContinueDelayRoutine turns it on or, in the offline case, the load button
  // does.
  if (components.continueButton) components.continueButton->interactable = false;
}

void CompleteLevelWindow::StartBackdrop() {
  const auto start = [](const Ref<ImageColorByCurve>& animation, const Ref<Image>& image) {
    // A pair with either half unset is skipped whole. Otherwise both objects are made active
    // before the animation starts, as ResetView may have switched them off.
    if (!animation || !image) return;
    animation->gameObject()->SetActive(true);
    image->gameObject()->SetActive(true);
    animation->StartAnimation(image.get());
  };
  start(vignetteAnimation, components.vignette);
  start(backgroundAnimation, components.background);
  start(flaresAnimation, components.flares);
}

Routine CompleteLevelWindow::TextsRoutine() {
  // The container was hidden by ResetView and has to be active for the two texts to be seen while
  // they animate.
  SetObjectActive(components.textsContainer.get(), true);
  if (textAnimation && components.tmpLevelCompleted1) {
    textAnimation->StartAnimation(components.tmpLevelCompleted1->transform());
  }
  if (text2Animation && components.tmpLevelCompleted2) {
    text2Animation->StartAnimation(components.tmpLevelCompleted2->transform());
  }
  // The texts get a short lead of 0.05 s over the particles, the star and the level picture.
  co_await WaitSeconds{kTextsLead};
  const auto settings = GameSettings::Instance();
  // Given the particle system by handle and the delay by value, the routine needs nothing from
  // this window once started.
  StartOnHost(
      ParticleRoutine(components.winParticle,
                      settings ? settings->windowsParametres.winParticleDelayOnCompleteWindow : 0));
  StartCoroutine(StarRoutine());
  if (levelCompletedImageLoader) levelCompletedImageLoader->LevelPictureScale();
}

// The handle is looked at only after the delay, since the particle system may go away with its
// scene in the meantime.
Routine CompleteLevelWindow::ParticleRoutine(Ref<ParticleSystem> particle, float delay) {
  co_await WaitSeconds{delay};
  if (!particle) co_return;
  particle->gameObject()->SetActive(true);
  // Paused first, so that a burst still playing from the last win starts over.
  particle->Pause();
  particle->Play();
}

Routine CompleteLevelWindow::StarRoutine() {
  StarCounter* counter = components.starCounter.get();
  // The same upgrades test guards the award, so a player without upgrades sees no star fly.
  if (!HasUpgrades() || !counter) co_return;
  const Vector3 start = PositionOf(components.startStarTransform);
  const auto settings = GameSettings::Instance();
  // A copy, so the delays used after the waits do not depend on the settings still being there;
  // without settings the struct's defaults apply.
  const WindowsParametres delays = settings ? settings->windowsParametres : WindowsParametres();
  counter->ResetStar({start.x, start.y});
  if (components.shimmeringVFX) {
    components.shimmeringVFX->gameObject()->SetActive(true);
    components.shimmeringVFX->Play();
  }
  counter->FadeOut();
  counter->StarScaleUp(counter->InitScale, delays.starScaleDelayOnCompleteWindow);
  // The shimmer plays during this delay and is stopped just before the star sets off.
  co_await WaitSeconds{delays.starMovementDelayOnCompleteWindow};
  if (components.shimmeringVFX) components.shimmeringVFX->Stop();
  // The star flies to the counter's icon, or to the counter itself when it has no icon.
  const Ref<Transform> target =
      counter->starIcon ? counter->starIcon->transform() : counter->transform();
  // The landing is reported through a handle, so a flight that ends after the window is gone does
  // nothing here.
  std::function<void()> landed = [self = Ref<CompleteLevelWindow>(this)] {
    if (self) self->StarLanded();
  };
  Routine flight = counter->MoveStarToCounter(start, target, std::move(landed));
  co_await flight;
}

void CompleteLevelWindow::StarLanded() {
  CheckNotification();
  StarCounter* counter = components.starCounter.get();
  if (!colorDownAnimation || !counter) return;
  colorDownAnimation->StartRoutineAnimation(counter->GetComponentsInChildren<Image>(true),
                                            counter->GetComponentsInChildren<Text>(true));
}

// The container comes on first, which opens the gate in AreButtonsShown. What follows decides when
// the continue button can be pressed and whether the main-menu button appears.
void CompleteLevelWindow::ShowBtnsAfterScaleAndAd() {
  SetObjectActive(components.continueBtnContainer.get(), true);
  Button* continueButton = components.continueButton.get();
  if (continueButtonAnimation && continueButton && continueButton->transform()->parent()) {
    // The animation scales the button's parent, leaving the button's own scale alone; a button
    // without a parent appears with no animation.
    continueButtonAnimation->StartAnimation(continueButton->transform()->parent());
  }
  if (levelLoadBtn && levelLoadBtn->IsBtnInOfflineStatus()) {
    // The load button takes over: it fetches the pack once online and then makes itself usable.
    if (components.continueButtonTxt) {
      components.continueButtonTxt->SetText(LocalString("internet_connect_2"));
    }
    // No delay routine is started in this case, as it would make the button usable while the load
    // button is still offline. The way on is then LoadBtnStateEvent with true, which acts like a
    // click.
    if (continueButton) continueButton->interactable = false;
  } else {
    const auto settings = GameSettings::Instance();
    StartOnHost(ContinueDelayRoutine(
        components.continueButton,
        settings ? settings->windowsParametres.continueButtonInteractionDelayOnCompleteWindow : 0));
  }
  ShowMainMenuButton();
}

Routine CompleteLevelWindow::ContinueDelayRoutine(Ref<Button> button, float delay) {
  // Turned off before the wait as well as on after it, so a button left usable from elsewhere
  // still gets the full delay. The host keeps the routine going even if this window is disabled,
  // so the button is not stuck off.
  if (button) button->interactable = false;
  co_await WaitSeconds{delay};
  if (button) button->interactable = true;
}

void CompleteLevelWindow::ShowMainMenuButton() {
  Button* menuButton = components.mainMenuButton.get();
  if (!menuButton || !UserDBManager::user) return;
  UserRecord& user = UserDBManager::user->Current();
  const auto show = [this, menuButton] {
    menuButton->gameObject()->SetActive(true);
    if (mainMenuButtonAnimation && menuButton->transform()->parent()) {
      mainMenuButtonAnimation->StartAnimation(menuButton->transform()->parent());
    }
  };
  // Below 2 completed levels the button is hidden. After that it shows if the menu tutorial is
  // complete, or if it is not and the player has at least 2 stars, which also starts the tutorial.
  // The award is already counted: 1 star before the win and an award of 1 make 2, which is enough.
  // With the tutorial open and fewer stars, the button stays as ResetView left it, hidden.
  if (user.levelCompleteCount.GetValue() < 2) {
    menuButton->gameObject()->SetActive(false);
  } else if (!user.isMenuTutorialComplete && user.starsCount.GetValue() > 1) {
    show();
    if (components.tutorial) StartOnHost(components.tutorial->Tutor());
    // The menu opens on the next start so that the tutorial can lead the player to the meta.
    user.isMenuTutorialStarted = true;
    user.Save();
  } else if (user.isMenuTutorialComplete) {
    show();
  }
}

void CompleteLevelWindow::SetContinueButtonState(bool value) {
  // Only true leads on to the next level; false is ignored.
  if (value) OnContinueButtonClicked();
}

void CompleteLevelWindow::OnContinueButtonClicked() {
  // An event or click that comes before the buttons are shown is dropped. So is a repeated one
  // after closing, because OnWindowClose hides the container.
  if (!AreButtonsShown()) return;
  PlayButtonSound();
  // Closed before the controller goes on: in the other order this call could close a window that
  // the controller had just opened.
  WindowManager::CloseCurrentWindow();
  if (auto* controller = GameController::Instance()) controller->ContinueFromCompleteLevelWindow();
}

void CompleteLevelWindow::OnQuitButtonClicked() {
  // The same gate and the same order as for continuing, but the controller leaves the level
  // instead.
  if (!AreButtonsShown()) return;
  PlayButtonSound();
  WindowManager::CloseCurrentWindow();
  if (auto* controller = GameController::Instance()) controller->QuitFromLevel();
}

void CompleteLevelWindow::OnWindowClose() {
  // Disconnected before the load button is reset, so an event raised by the reset cannot be taken
  // for a click on continue.
  _continueListener.Disconnect();
  if (levelLoadBtn) levelLoadBtn->ResetBtnUI();
  // Shuts the gate for clicks until ShowBtnsAfterScaleAndAd opens it for the next win.
  SetObjectActive(components.continueBtnContainer.get(), false);
  const auto settings = GameSettings::Instance();
  // The hard-level signs are cleared so that they do not carry over to the next opening; with the
  // setting off, or without settings, they are left untouched.
  if (settings && settings->hardLevelsParametres.useHardLevelsSign) {
    ControlIsHardLvlObjOnLvlImage(false);
    ControlIsHardLvlObjOnBtn(false);
  }
}
