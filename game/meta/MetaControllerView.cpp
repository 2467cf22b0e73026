// The menu's view of the meta layer: its popups, the dimming layer, the input blocker, the fades
// of the menu's buttons around a build, the chest hint, the texts and the star flight to a card,
// all drawn on the interface the menu window hands over with Configure.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/GraphicTweens.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "game/foundation/ActiveObject.h"
#include "game/foundation/AudioSettings.h"
#include "game/localisation/LocaleService.h"
#include "game/meta/AreaCompletePopup.h"
#include "game/meta/AreaListHandler.h"
#include "game/meta/MetaController.h"
#include "game/meta/OpenNewAreaPopup.h"
#include "game/meta/StarCounter.h"
#include "game/persistence/UserDBManager.h"
#include "game/startup/LevelLoadBtn.h"
#include "game/tutorial/TutorialMenuWindow.h"

namespace {
// ScaleTo gives this time to the not-enough popup and the chest hint; the upgrades and new-area
// popups grow and shrink on the size curves instead.
constexpr float kPopTweenSeconds = 0.2f;
constexpr float kBadgeInSeconds = 0.25f;
constexpr float kBadgeOutSeconds = 0.5f;
// The play button fades in to this alpha instead of 1 while IsPlayButtonOffline holds, so it stays
// dim until its pack is in.
constexpr float kOfflinePlayAlpha = 0.6f;

void PlayButtonSound() { AudioSettings::Play(SoundTypes::Button); }

std::string Localized(const std::string& key) {
  return Core::Services::LocaleService::Instance().GetString(key);
}

// UserDBManager::user must be set before the first call, as it is dereferenced without a test. The
// record is fetched on each call rather than kept.
UserRecord& User() { return UserDBManager::user->Current(); }

// Switches the object that owns the component, not the component alone. An empty ref is skipped,
// so a menu that lacks the piece can still run the same steps.
template <class T>
void SetActive(const Ref<T>& component, bool active) {
  if (component) component->gameObject()->SetActive(active);
}

// Overload resolution prefers this non-template on an equal match, so a Ref<GameObject> comes here
// and is switched directly.
void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Tests the whole parent chain: an object that is on under a parent that is off counts as hidden.
bool ActiveInHierarchy(const Ref<GameObject>& object) {
  return object && object->activeInHierarchy();
}

// The idle animation a menu button plays while it invites a press.
void SetButtonAnimator(const Ref<Button>& button, bool on) {
  if (!button) return;
  if (auto* animator = button->GetComponent<Animator>()) animator->SetEnabled(on);
}

void SetInteractable(const Ref<Button>& button, bool interactable) {
  if (button) button->interactable = interactable;
}

// Collects only images on active objects, so a root must be switched on before its images are
// gathered for a fade. An empty ref gives an empty list.
template <class T>
std::vector<Image*> ActiveImagesUnder(const Ref<T>& root) {
  return root ? root->gameObject()->template GetComponentsInChildren<Image>(false)
              : std::vector<Image*>{};
}

template <class T>
std::vector<Text*> ActiveTextsUnder(const Ref<T>& root) {
  return root ? root->gameObject()->template GetComponentsInChildren<Text>(false)
              : std::vector<Text*>{};
}

// Drops empty refs, so the fade curves receive only pointers that are set.
std::vector<Image*> Images(const std::vector<Ref<Image>>& refs) {
  std::vector<Image*> images;
  for (const auto& image : refs) {
    if (image) images.push_back(image.get());
  }
  return images;
}

// "3/12" and the bar filled to match.
void ShowProgress(const Ref<Text>& text, const Ref<Image>& fill, int completed, int stageCount) {
  if (text) text->SetText(Format("{0}/{1}", completed, stageCount));
  // The guard avoids a division by zero: 3 of 12 fills the bar to 0.25, while a stage count of 0
  // leaves the bar as it was and changes only the text.
  if (fill && stageCount > 0) {
    fill->SetFillAmount(static_cast<float>(completed) / static_cast<float>(stageCount));
  }
}

// Scales the object's transform to `to` over the popups' tween time.
Tween ScaleTo(Transform* transform, float to) {
  // A scale still running on this transform is ended first, or an opening and a closing within 0.2
  // s would both write it. The tween begins at the present scale, which is why the callers that
  // open something set it to 0 beforehand.
  Tweens::Kill(transform);
  return Tweens::Scale(transform, Vector3(to, to, 1), kPopTweenSeconds);
}
}  // namespace

// ---- Upgrades popup ----

void MetaController::ShowPopupView() {
  if (_components.sizeUpCurve && _components.metaContent) {
    _components.sizeUpCurve->StartAnimation(_components.metaContent->transform());
  }
  SetActive(_components.metaBackground, true);
  ActivateFade();
  // Until the menu tutorial is complete, the close button and the way to the area list are both
  // hidden, which keeps a new player inside the popup.
  const bool tutorialDone = User().isMenuTutorialComplete;
  SetActive(_components.closeMetaPopupButton, tutorialDone);
  SetActive(_components.areaListButtonInUpgradePopup, tutorialDone);
}

// The popup and its dimming stay up while the content shrinks and go in the closing callback.
// Without the curve or the content that callback runs at once, so the popup closes either way.
void MetaController::ClosePopupButtonPressed() {
  PlayButtonSound();
  if (_components.fadingShroud) _components.fadingShroud->LerpImageDown();
  // The shrink may outlast the controller, so the callback holds a Ref and tests it before
  // touching any member.
  const auto closed = [self = Ref<MetaController>(this)] {
    if (!self) return;
    // ActivateOrDisableChestHint is a toggle: called while the hint is hidden, it would open it.
    if (self->IsChestHintShown()) self->ActivateOrDisableChestHint(false);
    self->ClosePopup();
    self->DeactivateFade();
  };
  if (_components.sizeDownCurve && _components.metaContent) {
    _components.sizeDownCurve->StartAnimation(_components.metaContent->transform(), closed);
  } else {
    closed();
  }
}

void MetaController::ClosePopup() { SetActive(_components.metaBackground, false); }

void MetaController::FadeUIPopup() {
  if (_components.fadingShroud) _components.fadingShroud->LerpImageDown();
  if (_components.UIFader) _components.UIFader->FadeOut();
}

// ---- Not-enough-stars popup ----

void MetaController::ShowNotEnoughPopup() {
  ClosePopup();
  if (Transform* content = _components.NotEnoughContent.get()) {
    // Set to zero before the popup is switched on, so the content does not show at full size
    // before the tween starts.
    content->localScale = Vector3(0, 0, 1);
    ScaleTo(content, 1);
  }
  SetActive(_components.NotEnoughPopup, true);
  // Moves the dimming layer under this popup's own parent; DeactivateFade takes it back to its
  // usual one.
  ActivateFade(_components.notEnoughFadeParent.get());
}

// The dimming goes at once while the content is still shrinking; the popup object is switched off
// only when the tween ends, or the shrink would not be seen.
void MetaController::HideNotEnoughPopupWithAnim() {
  PlayButtonSound();
  if (Transform* content = _components.NotEnoughContent.get()) {
    // Captures the popup's ref alone, so the popup is still hidden if the controller goes away
    // during the tween.
    ScaleTo(content, 0).OnComplete([popup = _components.NotEnoughPopup] {
      if (popup) popup->SetActive(false);
    });
  } else {
    SetActive(_components.NotEnoughPopup, false);
  }
  DeactivateFade();
}

void MetaController::HideNotEnoughPopup() {
  PlayButtonSound();
  SetActive(_components.NotEnoughPopup, false);
  DeactivateFade();
}

// Hides the new-area, not-enough and upgrades popups without a tween; the button sound comes from
// HideNotEnoughPopup. The area-complete popup and the area list are not touched.
void MetaController::HideAllPopups() {
  if (_components.newAreaPopup) SetActive(_components.newAreaPopup->newAreaBackground, false);
  SetActive(_components.NotEnoughPopup, false);
  SetActive(_components.metaBackground, false);
  HideNotEnoughPopup();
  DeactivateFade();
}

// ---- Dimming and input blocking ----

void MetaController::ActivateFade(Transform* fadeParent) {
  Image* fade = _components.fadeBackground.get();
  if (!fade) return;
  // Without a parent the layer stays where it is, which is its usual place once DeactivateFade has
  // run.
  if (fadeParent) {
    fade->transform()->SetParent(fadeParent, false);
    // The first sibling is drawn first, so the dimming lies behind the popup's other children
    // instead of covering them.
    fade->transform()->SetAsFirstSibling();
  }
  fade->gameObject()->SetActive(true);
}

void MetaController::DeactivateFade() {
  Image* fade = _components.fadeBackground.get();
  if (!fade) return;
  fade->gameObject()->SetActive(false);
  // Undoes the move a popup may have made in ActivateFade; otherwise the next call without a
  // parent would dim from inside the popup that was closed.
  if (_components.fadeParent) fade->transform()->SetParent(_components.fadeParent.get(), false);
}

void MetaController::ActivateRaycastBlocking() {
  SetActive(_components.raycastBlockingImage, true);
}

void MetaController::DeactivateRaycastBlocking() {
  SetActive(_components.raycastBlockingImage, false);
}

// ---- Chest hint ----

bool MetaController::IsChestHintShown() const { return ActiveInHierarchy(_components.chestHint); }

// A toggle: the hint's present visibility decides between opening and closing, so a caller that
// only wants it gone uses DisableChestHint.
void MetaController::ActivateOrDisableChestHint(bool isInstant) {
  GameObject* hint = _components.chestHint.get();
  if (!hint) return;
  if (isInstant) {
    hint->SetActive(!hint->activeSelf());
    isChestHintOpening = false;
    return;
  }
  // Despite its name the flag marks a tween in either direction. It stays set until the tween's
  // callback clears it, so a second press within those 0.2 s is ignored instead of reversing the
  // hint halfway.
  if (!User().isMenuTutorialComplete || isChestHintOpening) return;
  isChestHintOpening = true;
  PlayButtonSound();
  const auto done = [self = Ref<MetaController>(this)] {
    if (self) self->isChestHintOpening = false;
  };
  if (hint->activeInHierarchy()) {
    ScaleTo(hint->transform(), 0).OnComplete([hint = Ref<GameObject>(hint), done] {
      if (hint) hint->SetActive(false);
      done();
    });
    return;
  }
  hint->transform()->localScale = Vector3(0, 0, 1);
  // The reward is written at each opening, so after a move to another area the hint shows that
  // area's count.
  const AreaSettings* area = CurrentArea();
  if (_components.rewardCountText && area) {
    _components.rewardCountText->SetText(std::to_string(area->RewardHintCount));
  }
  hint->SetActive(true);
  ScaleTo(hint->transform(), 1).OnComplete(done);
}

// Only ever hides, and unlike the toggle it neither plays a sound nor waits for the menu tutorial.
// It also works while the hint is still opening.
void MetaController::DisableChestHint(bool isInstant) {
  GameObject* hint = _components.chestHint.get();
  if (!hint) return;
  if (isInstant) {
    if (hint->activeSelf()) hint->SetActive(false);
    isChestHintOpening = false;
    return;
  }
  if (!hint->activeInHierarchy()) return;
  // ScaleTo ends an opening that is still running, so this callback clears the flag in its place;
  // if it stayed set, later presses would be ignored.
  ScaleTo(hint->transform(), 0)
      .OnComplete([self = Ref<MetaController>(this), hint = Ref<GameObject>(hint)] {
        if (hint) hint->SetActive(false);
        if (self) self->isChestHintOpening = false;
      });
}

// ---- The menu's buttons around a build ----

bool MetaController::IsPlayButtonOffline() const {
  // A menu without a load button counts as online.
  return _components.levelLoadBtn && _components.levelLoadBtn->IsBtnInOfflineStatus();
}

void MetaController::DeactivateUI() {
  // Fades in both directions take a new number, and a callback acts only while its own is the
  // latest. If this fade-out is run 5 and ActivateUI starts run 6 before it ends, the callback
  // sees 6 and leaves the buttons visible.
  const int run = ++_buttonsFadeRun;
  const Ref<MetaController> self(this);
  const auto latest = [self, run] { return self && self->_buttonsFadeRun == run; };
  // Presses are cut off before the fade begins, so a button that is still partly visible cannot be
  // used during a build.
  for (const Ref<Button>* button :
       {&_components.openMetaButton, &_components.inGameButton, &_components.newAreaButton}) {
    SetInteractable(*button, false);
    SetButtonAnimator(*button, false);
  }
  if (_components.newAreaButtonParticles) _components.newAreaButtonParticles->Stop();
  const bool offline = IsPlayButtonOffline();
  ImageColorByCurve* fadeOut = _components.colorDownCurve.get();
  if (!fadeOut) return;
  if (Button* play = _components.inGameButton.get()) {
    if (auto* image = play->GetComponent<Image>()) {
      // Starts from the colour the button has now: an offline button at alpha 0.6 fades from 0.6
      // and does not first jump to 1.
      const Color now = image->color;
      fadeOut->StartTargetColorRoutineAnimation(image, now, Color(now.r, now.g, now.b, 0));
    }
  }
  // The button group has a separate image list for each state of the play button. The state is
  // read once, before the fade starts.
  const auto& groupImages =
      offline ? _components.offlineStateAnimateImages : _components.onlineStateAnimateImages;
  fadeOut->StartRoutineAnimation(Images(groupImages), ActiveTextsUnder(_components.buttonHolder),
                                 [latest, holder = _components.buttonHolder] {
                                   // The holder is switched off only at the end, since its texts
                                   // must stay active to be seen fading.
                                   if (latest() && holder) holder->gameObject()->SetActive(false);
                                 });
  const Ref<StarCounter>& counter = _components.starCounter;
  fadeOut->StartRoutineAnimation(ActiveImagesUnder(counter), ActiveTextsUnder(counter),
                                 [latest, counter = _components.starCounter] {
                                   if (latest() && counter) counter->gameObject()->SetActive(false);
                                 });
  DeactivateSettingsButton();
}

void MetaController::ActivateUI() {
  const int run = ++_buttonsFadeRun;
  const Ref<MetaController> self(this);
  const auto latest = [self, run] { return self && self->_buttonsFadeRun == run; };
  // Must come before the fades below: ActiveImagesUnder and ActiveTextsUnder find nothing under an
  // inactive root, so the texts and the star counter would be left out.
  SetActive(_components.buttonHolder, true);
  SetActive(_components.starCounter, true);
  for (const Ref<Button>* button :
       {&_components.openMetaButton, &_components.inGameButton, &_components.newAreaButton}) {
    SetButtonAnimator(*button, false);
  }
  // The play button alone waits for the end of its own fade before it takes presses; the other two
  // take them from the start.
  SetInteractable(_components.inGameButton, false);
  SetInteractable(_components.openMetaButton, true);
  SetInteractable(_components.newAreaButton, true);
  if (_components.newAreaButtonParticles) _components.newAreaButtonParticles->Play();

  const bool offline = IsPlayButtonOffline();
  // The load button needs no test here, because IsPlayButtonOffline returns true only when it is
  // set.
  if (offline) _components.levelLoadBtn->SetTargetBtnToOfflineState();
  ImageColorByCurve* fadeOut = _components.colorDownCurve.get();
  ImageColorByCurve* fadeIn = _components.colorUpCurve.get();
  if (Button* play = _components.inGameButton.get(); play && fadeOut) {
    if (auto* image = play->GetComponent<Image>()) {
      // Only the alpha changes: from 0 to 1 online, or to 0.6 offline. The red, green and blue the
      // button already has are kept.
      const Color c = image->color;
      fadeOut->StartTargetColorRoutineAnimation(
          image, Color(c.r, c.g, c.b, 0), Color(c.r, c.g, c.b, offline ? kOfflinePlayAlpha : 1),
          [latest, offline, play = _components.inGameButton, load = _components.levelLoadBtn] {
            // A newer fade now owns the button, and if that was DeactivateUI, enabling it here
            // would let it be pressed during a build.
            if (!latest() || !play) return;
            if (offline) {
              // A press would start a level whose pack is not in: the button stays as its load
              // logic has it, and a download that ended during the fade gets back the full
              // colour the fade covered.
              if (load && play->interactable) load->ResetBtnUI();
              return;
            }
            play->interactable = true;
            SetButtonAnimator(play, true);
          });
    }
  }
  if (fadeIn) {
    const auto& groupImages =
        offline ? _components.offlineStateAnimateImages : _components.onlineStateAnimateImages;
    fadeIn->StartRoutineAnimation(
        Images(groupImages), ActiveTextsUnder(_components.buttonHolder),
        [latest, open = _components.openMetaButton, newArea = _components.newAreaButton] {
          // The idle animations start only after the fade, and not at all if a DeactivateUI that
          // switched them off has overtaken it.
          if (!latest()) return;
          SetButtonAnimator(open, true);
          SetButtonAnimator(newArea, true);
        });
    fadeIn->StartRoutineAnimation(ActiveImagesUnder(_components.starCounter),
                                  ActiveTextsUnder(_components.starCounter));
  }
  // The settings button runs under its own counter, so its callback is judged apart from those
  // above.
  ActivateSettingsButton();
}

void MetaController::DeactivateSettingsButton() {
  // Separate from _buttonsFadeRun because the settings button can also be shown and hidden by
  // itself; with a shared counter, doing so would cancel the end of a running fade of the other
  // buttons.
  const int run = ++_settingsFadeRun;
  SetInteractable(_components.settingsButton, false);
  SetButtonAnimator(_components.settingsButton, false);
  Button* settings = _components.settingsButton.get();
  auto* image = settings ? settings->GetComponent<Image>() : nullptr;
  // Without the curve or the image nothing fades and the holder stays on, though the button no
  // longer takes presses.
  if (!_components.colorDownCurve || !image) return;
  _components.colorDownCurve->StartRoutineAnimation(
      image, [self = Ref<MetaController>(this), run, holder = _components.settingsButtonHolder] {
        if (self && self->_settingsFadeRun == run && holder) holder->gameObject()->SetActive(false);
      });
}

void MetaController::ActivateSettingsButton() {
  const int run = ++_settingsFadeRun;
  SetInteractable(_components.settingsButton, true);
  // The holder may have been switched off by an earlier fade-out, so it must be active before its
  // image can be seen fading in.
  SetActive(_components.settingsButtonHolder, true);
  Button* settings = _components.settingsButton.get();
  auto* image = settings ? settings->GetComponent<Image>() : nullptr;
  if (!_components.colorUpCurve || !image) return;
  _components.colorUpCurve->StartRoutineAnimation(
      image, [self = Ref<MetaController>(this), run, button = _components.settingsButton] {
        if (self && self->_settingsFadeRun == run) SetButtonAnimator(button, true);
      });
}

// ---- Texts and progress ----

void MetaController::RefreshComponents() {
  const AreaSettings* area = CurrentArea();
  // Settings is used without a test of its own: a current area is taken to mean that the settings
  // are there.
  if (area && _components.background) {
    _components.background->SetSprite(area->Atlas->GetSprite(Settings->BackgroundName));
  }
  if (area && _components.metaPopupTitle) {
    _components.metaPopupTitle->SetText(Localized(area->AreaTittleKey));
  }
  if (_components.starCounter) _components.starCounter->RefreshText(false);
  CheckNotification(true);
  RenderMetaButton();
  RenderMetaPopup();
}

void MetaController::RenderMetaButton() {
  const AreaSettings* area = CurrentArea();
  if (!area) return;
  // A completed area has no layer left to buy, so the upgrades button gives way to the new-area
  // button or, in the last area, to the area-list button. The progress text and bar are not
  // updated on this path.
  if (User().newAreaCanChange) {
    SetActive(_components.openMetaButton, false);
    // Area indices start at 0: with 5 areas the last has AreaId 4, and 5 == 4 + 1.
    const bool lastArea = static_cast<int>(Settings->Areas.size()) == AreaId + 1;
    SetActive(_components.newAreaButton, !lastArea);
    if (lastArea) SetActive(_components.areaListButton, true);
    return;
  }
  SetActive(_components.openMetaButton, true);
  SetActive(_components.newAreaButton, false);
  if (_components.areaTextMetaButton) {
    // Players see areas counted from 1, so AreaId 0 is shown as 1.
    _components.areaTextMetaButton->SetText(Format(Localized("area"), AreaId + 1));
  }
  ShowProgress(_components.progressTextMetaButton, _components.progressMetaButtonImageFill,
               GetCompletedCount(), area->StageCount);
}

void MetaController::RenderMetaPopup() {
  const AreaSettings* area = CurrentArea();
  if (!area) return;
  ShowProgress(_components.progressTextInPopup, _components.progressInPopupImageFill,
               GetCompletedCount(), area->StageCount);
}

// Rewrites only the texts that depend on the language; progress counts and pictures stay as they
// are.
void MetaController::ChangeLocalizationText() {
  const AreaSettings* area = CurrentArea();
  if (!area) return;
  if (_components.metaPopupTitle) {
    _components.metaPopupTitle->SetText(Localized(area->AreaTittleKey));
  }
  if (_components.areaTextMetaButton) {
    _components.areaTextMetaButton->SetText(Format(Localized("area"), AreaId + 1));
  }
}

void MetaController::CheckNotification(bool useFading) {
  Image* badge = _components.notificationParent.get();
  Text* count = _components.notificationText.get();
  if (!badge) return;
  const int n = GetUpgradesCount();
  // A fade-out still running would otherwise go on lowering the alpha, and its callback would
  // switch off a badge that has just been shown again.
  Tweens::Kill(badge);
  if (count) Tweens::Kill(count);
  if (n > 0) {
    badge->gameObject()->SetActive(true);
    if (count) count->SetText(Format("{0}", n));
    if (useFading) {
      Tweens::Fade(badge, 1, kBadgeInSeconds);
      if (count) Tweens::Fade(count, 1, kBadgeInSeconds);
    } else {
      // Set directly, because an earlier fade-out may have left the alpha at 0 and the badge would
      // be active but invisible.
      badge->color.a = 1;
      if (count) count->color.a = 1;
    }
    return;
  }
  // With a count of 0 the badge fades out whatever useFading says. One that is already hidden is
  // left alone.
  if (!badge->gameObject()->activeInHierarchy()) return;
  if (count) Tweens::Fade(count, 0, kBadgeOutSeconds);
  Tweens::Fade(badge, 0, kBadgeOutSeconds).OnComplete([badge = Ref<Image>(badge)] {
    if (badge) badge->gameObject()->SetActive(false);
  });
}

// ---- Area list ----

void MetaController::ConfigureAreaList() {
  if (_areaListHandler) _areaListHandler->Configure(this);
}

void MetaController::ShowAreaList() {
  PlayButtonSound();
  // Uses the call that only hides, since the toggle would open the hint if it were closed.
  DisableChestHint(false);
  ClosePopup();
  ActivateFade();
  if (_areaListHandler) _areaListHandler->Show(_areaListHandler->IsFirstOpenInSession);
}

void MetaController::HideAreaList() {
  if (_areaListHandler) _areaListHandler->Hide();
  // The list normally leads back to the upgrades popup. Once the last area is complete there are
  // no cards left to show, so only the dimming is removed.
  const bool lastArea = Settings && static_cast<int>(Settings->Areas.size()) == AreaId + 1;
  if (lastArea && User().newAreaCanChange) {
    DeactivateFade();
  } else {
    ShowPopup();
  }
}

// ---- New-area popup ----

void MetaController::OpenNewAreaPopup() {
  PlayButtonSound();
  ::OpenNewAreaPopup* popup = _components.newAreaPopup.get();
  // There must be a next area to preview: with 5 areas and AreaId 4, 4 + 1 >= 5 returns here, and
  // Settings->Areas[5] is never read.
  if (!popup || !Settings || AreaId + 1 >= static_cast<int>(Settings->Areas.size())) return;
  const AreaSettings& next = Settings->Areas[AreaId + 1];
  if (popup->newAreaPreviewColor) {
    popup->newAreaPreviewColor->SetSprite(next.Atlas->GetSprite(Settings->PreviewColorName));
  }
  if (popup->newAreaPreviewGrey) {
    popup->newAreaPreviewGrey->SetSprite(next.Atlas->GetSprite(Settings->PreviewGreyName));
  }
  if (popup->transitionEffect) popup->transitionEffect->effectFactor = 1;
  if (popup->newAreaTittle) popup->newAreaTittle->SetText(Localized(next.AreaTittleKey));
  SetActive(popup->newAreaBackground, true);
  ActivateFade();
  if (_components.sizeUpCurve && popup->newAreaContent) {
    _components.sizeUpCurve->StartAnimation(popup->newAreaContent->transform());
  }
  popup->InitLockState();
}

void MetaController::HideNewAreaPopup(bool withSound) {
  if (_components.fadingShroud) _components.fadingShroud->LerpImageDown();
  if (withSound) PlayButtonSound();
  ::OpenNewAreaPopup* popup = _components.newAreaPopup.get();
  if (!popup) return;
  // The background is captured by its own ref, so it is hidden even if the controller is gone when
  // the shrink ends; only the dimming needs the controller.
  const auto hidden = [self = Ref<MetaController>(this), background = popup->newAreaBackground] {
    if (background) background->SetActive(false);
    if (self) self->DeactivateFade();
  };
  if (_components.sizeDownCurve && popup->newAreaContent) {
    _components.sizeDownCurve->StartAnimation(popup->newAreaContent->transform(), hidden);
  } else {
    hidden();
  }
}

// Ends at once when the menu has no such popup, so a routine awaiting it simply goes on. The
// leading :: names the popup's type, because inside this class the plain name finds the member
// function OpenNewAreaPopup.
Routine MetaController::PlayNewAreaOpenAnimation() {
  if (::OpenNewAreaPopup* popup = _components.newAreaPopup.get()) {
    co_await popup->PlayOpenAnimation();
  }
}

void MetaController::PlayNewAreaExplosion() {
  ::OpenNewAreaPopup* popup = _components.newAreaPopup.get();
  if (!popup || !popup->explosionParticle) return;
  // Switched on first, so that the effect is not started on an inactive object.
  popup->explosionParticle->gameObject()->SetActive(true);
  popup->explosionParticle->Play();
}

// ---- Steps of the logic that show something ----

void MetaController::StartMenuTutorial() {
  // Begun by the level-complete window, with the stars for the first card. A new player who left
  // the first level for the menu could buy nothing, and the held play button would keep them.
  if (!User().isMenuTutorialStarted) return;
  // The tutorial runs on this host and not on the controller, whose AbortBuildingAnimation stops
  // every routine of its own and would end the tutorial too.
  ActiveObject* host = ActiveObject::Instance();
  if (!_components.Tutorial || !host) return;
  host->StartCoroutine(_components.Tutorial->TutorStep1(_components, this));
}

void MetaController::FlyStarToCard(GoalUIItem& card) {
  StarCounter* counter = _components.starCounter.get();
  // With no star to fly or no button to fly to, the completion step is called directly; otherwise
  // the purchase would wait for a flight that never starts.
  if (!counter || !counter->starIcon || !card.upgradeButtonInPopup) {
    OnStarTransitionComplete();
    return;
  }
  counter->StartMovingStar(counter->starIcon->transform()->position(),
                           card.upgradeButtonInPopup->transform(),
                           [self = Ref<MetaController>(this)] {
                             if (self) self->OnStarTransitionComplete();
                           });
}

void MetaController::ShowAreaCompletePopup() {
  if (_components.areaCompletePopup) _components.areaCompletePopup->Activate();
}

void MetaController::FinishBuildLayer() {
  if (_components.areaCompletePopup) {
    _components.areaCompletePopup->IncrementState(CompletePopupState::ClickToFinish);
  }
}
