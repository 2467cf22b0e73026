/*
 * Runs the first level's lesson: three guided differences, a zoom, a fourth difference, then the
 * hint button. Script covers this as one coroutine on a separate host and ends once the hint
 * button is armed. From there the click handler, WaitForHintedPair and ContinueFinale carry on, up
 * to TutorialContinueBtnClicked, which saves the completion and hands the controls back. A level
 * destroyed between _started and _finished goes through RestoreGameWindow instead, as the window's
 * parts were changed by the script.
 */
#include "game/tutorial/Tutorial.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/foundation/ActiveObject.h"
#include "game/foundation/ImageColorLerp.h"
#include "game/gameplay/BotMenu.h"
#include "game/gameplay/DifferenceCheckmark.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/DifferencesUI.h"
#include "game/gameplay/ErrorDetector.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameWindow.h"
#include "game/gameplay/HintButton.h"
#include "game/gameplay/LevelHint.h"
#include "game/gameplay/LevelTimer.h"
#include "game/gameplay/LevelUI.h"
#include "game/gameplay/TopMenu.h"
#include "game/gameplay/UITimer.h"
#include "game/gameplay/UIZoomImage.h"
#include "game/persistence/UserDBManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsService.h"
#include "game/tutorial/TutorialCircleMasksPair.h"
#include "game/tutorial/TutorialContinue.h"
#include "game/tutorial/TutorialHand.h"
#include "game/tutorial/TutorialHandsPair.h"
#include "game/tutorial/TutorialUI.h"
#include "game/tutorial/TutorialZoomingHandsPair.h"
#include "game/windows/WindowManager.h"

namespace {
// The hint step's circles sit 0.97 world units above the hint button's position on a camera that
// shows the 1920-pixel reference screen at 100 pixels per unit, 19.2 units high: that share of the
// screen's height. The button's position is its lower edge, so the circles land on its middle.
constexpr float kHintFocusRaise = 0.97f / 19.2f;

// The highest step recorded so far, 0 when nothing is stored.
int Marker() { return PlayerPrefs::GetInt(Tutorial::_tutorialPrefsKey, 0); }

// Saved at once: a run cut short must not send the gated reports again.
void SetMarker(int value) {
  PlayerPrefs::SetInt(Tutorial::_tutorialPrefsKey, value);
  PlayerPrefs::Save();
}

// Never lowers the marker: with 5 stored, a rerun's step 2 leaves 5 in place, so ReportOnce still
// holds back steps 4 and 5.
void MarkAtLeast(int value) {
  if (Marker() < value) SetMarker(value);
}

void Report(const char* stepName, int stepIndex) {
  if (auto* analytics = Analytics::AnalyticsService::instance()) {
    analytics->TutorialStep(stepName, stepIndex);
  }
}

// A step that is reported once per installation: only while the marker is still below it.
void ReportOnce(const char* stepName, int stepIndex) {
  if (Marker() >= stepIndex) return;
  Report(stepName, stepIndex);
  SetMarker(stepIndex);
}

// Switches the whole game object, not just the component; null is skipped, so callers can pass
// parts that may be unset.
void SetActive(Component* component, bool value) {
  if (component) component->gameObject()->SetActive(value);
}

// An unset side counts as found, so that a wait on it ends instead of running for ever.
bool Found(const Ref<DifferenceTrigger>& side) { return !side || side->Triggered(); }
}  // namespace

// Checks what it depends on before changing anything, so a refused start leaves the window as it
// was. Script uses the level and the four differences without testing them first and relies on
// these checks.
void Tutorial::Init() {
  if (_started || UserDBManager::user->Current().isTutorialComplete) return;
  GameWindow* window = WindowManager::GetGameWindow();
  if (!window || !window->tutorialUI || !window->levelUI) {
    Debug::LogError("The first-level tutorial cannot start: the game window has no tutorial parts");
    return;
  }
  if (!level || !zoom || !firstTrigger || !secondTrigger || !thirdTrigger || !fourthTrigger) {
    Debug::LogError("The first-level tutorial cannot start: its level or differences are not set");
    return;
  }
  ActiveObject* host = ActiveObject::Instance();
  if (!host) {
    Debug::LogError("The first-level tutorial cannot start: no routine host (ActiveObject)");
    return;
  }
  _gameWindow = window;
  _references = window->tutorialUI->References();
  if (_references.firstHandsPair) _references.firstHandsPair->StopScaling();
  _topMenu = window->topMenu;
  _botMenu = window->botMenu;
  _errorDetector = window->errorDetector;
  _levelHint = window->levelUI->levelHint;
  _uiTimer = window->levelUI->uiTimer;
  // Kept so that OnDestroy can stop the script on the object that runs it.
  _host = host;
  _started = true;
  _script = host->StartCoroutine(Script());
}

// Each wait is a point where parts of the window may go away, which is why references are tested
// again after it.
Routine Tutorial::Script() {
  const float delay = _references.delayBetweenSteps;

  Report("tutorial_start", 1);
  MarkAtLeast(1);
  if (_topMenu) {
    _topMenu->ControlTopMenuVision(false);
    SetActive(_topMenu->pauseButton.get(), false);
  }
  if (_uiTimer) _uiTimer->ControlLifesVision(false);
  // The timer stays disabled until TutorialContinueBtnClicked, as does the error detector further
  // down; the zoom comes back for the pinch step.
  if (timer) timer->SetEnabled(false);
  if (zoom) zoom->SetEnabled(false);
  SetMenuButtonsInteractable(false);
  SetActive(HintBtn(), false);
  SetActive(_errorDetector.get(), false);
  KeepOnly(firstTrigger.get());

  if (ImageColorLerp* cover = _references.whiteShraudLerp.get()) {
    cover->gameObject()->SetActive(true);
    co_await cover->LerpSpriteColor();
  }
  co_await WaitSeconds{delay / 3};

  // The first two differences are reported every time they are found.
  const struct {
    Ref<DifferenceTrigger> shown;
    Ref<TutorialHandsPair> hands;
    const char* stepName;
    int stepIndex;
    // Opened for taps once this row's difference is found. For the second row that is the third
    // difference, which is shown after the loop.
    Ref<DifferenceTrigger> next;
  } taps[] = {{firstTrigger, _references.firstHandsPair, "tutorial_step_2", 2, secondTrigger},
              {secondTrigger, _references.secondsHandPair, "tutorial_step_3", 3, thirdTrigger}};
  for (const auto& tap : taps) {
    co_await ShowDifference(tap.shown, tap.hands);
    Report(tap.stepName, tap.stepIndex);
    MarkAtLeast(tap.stepIndex);
    HideFocus();
    // ShowDifference has just reopened every difference; narrowing them before the pause keeps the
    // player from finding others out of turn.
    KeepOnly(tap.next.get());
    co_await WaitSeconds{delay};
  }

  // The second pair of hands serves again, moved to the new difference by PointAt.
  co_await ShowDifference(thirdTrigger, _references.secondsHandPair);
  ReportOnce("tutorial_zoom_begin", 4);
  HideFocus();
  if (zoom) zoom->SetEnabled(true);
  SetMenuButtonsInteractable(true);
  // An empty list closes every difference, so that the player has to zoom before finding another.
  DisableTriggersExcept({});
  co_await WaitSeconds{delay};

  // The pinch: two hands over the pictures, their images taking turns, until the player zooms in.
  const Vector3 upper = level->UpImagePosition();
  const Vector3 lower = level->DownImagePosition();
  if (TutorialZoomingHandsPair* pinch = _references.zoomingHandsPair.get()) {
    pinch->ActivateZoomingHandObjects(upper, lower);
  }
  for (ImageColorLerp* lerp :
       {_references.zoomingFirstHandsLerp.get(), _references.zoomingSecondHandsLerp.get()}) {
    // Started side by side and not awaited; the wait below lasts as long as the first one's
    // duration, or 0 without it.
    if (lerp && _host) _host->StartCoroutine(lerp->LerpImageColor());
  }
  co_await WaitSeconds{
      _references.zoomingFirstHandsLerp ? _references.zoomingFirstHandsLerp->lerpDuration : 0.f};
  if (TutorialZoomingHandsPair* pinch = _references.zoomingHandsPair.get()) {
    pinch->Activate(upper, lower, zoomHandsScalingInterval);
  }
  while (zoom && !(zoom->currentZoomPercentage > 100)) co_await WaitFrame{};

  // Reached at any zoom above 100, or at once when the zoom component is gone.
  if (_references.zoomingHandsPair) _references.zoomingHandsPair->Deactivate();
  // KeepOnly closes differences but opens none, and the pinch step had closed the fourth one too,
  // so all are opened first.
  ActivateAllTriggers();
  KeepOnly(fourthTrigger.get());
  if (TutorialHandsPair* hands = _references.thirdsHandsPair.get()) {
    // The zoomed and panned picture moves the difference: the hands stay on it.
    hands->SetNewFollowTarget(fourthTrigger->Center(), fourthTrigger->Pair()->Center());
  }
  // ShowDifference is not used here: this step has no circles, and the other differences stay
  // closed after the find.
  PointAt(fourthTrigger.get(), _references.thirdsHandsPair.get());
  co_await WaitFor(fourthTrigger);
  if (_references.thirdsHandsPair) _references.thirdsHandsPair->StopScaling();
  if (zoom) {
    // Run on this component, so that it ends with the level.
    const RoutineHandle unzoom = StartCoroutine(zoom->ZoomRoutine(1));
    while (unzoom.IsRunning()) co_await WaitFrame{};
  }

  ReportOnce("tutorial_hint_begin", 5);
  DisableTriggersExcept({});
  // Disabled only after the routine back to 1 has ended.
  if (zoom) zoom->SetEnabled(false);
  SetDimming(true);
  HintButton* hint = HintBtn();
  if (!hint) {
    Debug::LogError("The first-level tutorial has no hint button to show");
    co_return;
  }
  hint->gameObject()->SetActive(true);
  // Drawn above the dimming layer while the tutorial points at it.
  hint->ChangeCanvasOverrideSorting();
  // The same call without an argument also puts the sorting back, so this flag makes sure that it
  // is made just once more, by the click handler or by RestoreGameWindow.
  _hintButtonRaised = true;
  if (hint->animator) hint->animator->SetEnabled(false);
  hint->SetNotInteractableTutorial();
  hint->blockActivation = true;
  if (hint->button) {
    Ref<Tutorial> self(this);
    // The button belongs to the game window and may outlive the level, so the listener holds a
    // reference that can go empty, and its id is kept for RemoveHintListener.
    _hintListener = hint->button->onClick.AddListener([self] {
      if (self) self->TutorialHintBtnClicked();
    });
  }

  // On a screen 1080 pixels high the raise is 0.97 / 19.2 * 1080, about 54.6 pixels. Both circles
  // get the same point, as there is one button to show.
  const Vector3 focus =
      hint->transform()->position() + Vector3(0, kHintFocusRaise * Screen::height(), 0);
  co_await FocusOn(focus, focus);
  if (_references.circleMasksPair) _references.circleMasksPair->Deactivate();

  // Fetched again because the window may have changed during the focus.
  hint = HintBtn();
  if (!hint) co_return;
  hint->SetInteractable();
  if (hint->animator) hint->animator->SetEnabled(true);
  if (TutorialHand* hand = _references.thirdHand.get()) {
    const auto* face = static_cast<const RectTransform*>(hint->transform());
    hand->SetPosition(face->ScreenRect().center());
    hand->StartScaling(handScalingValue, handScalingTime, true);
  }
}

// The circles narrow onto both sides, the hands point at them, and once the player has found the
// difference the hands go and every difference takes taps again.
Routine Tutorial::ShowDifference(Ref<DifferenceTrigger> difference, Ref<TutorialHandsPair> hands) {
  co_await FocusOn(difference->CenterPosition(), difference->Pair()->CenterPosition());
  PointAt(difference.get(), hands.get());
  co_await WaitFor(difference);
  if (hands) hands->StopScaling();
  ActivateAllTriggers();
}

// Narrows both circles from the start scale to the end scale. Despite its name, maskFocusSpeed is
// a duration: a larger value is slower, and 0 skips the loop and lands on the end scale at once.
Routine Tutorial::FocusOn(Vector3 first, Vector3 second) {
  if (TutorialCircleMasksPair* masks = _references.circleMasksPair.get()) {
    masks->SetPosition(first, second);
    masks->SetLocalScale(_circleMaskStartScale);
    masks->Activate();
  }
  SetDimming(true);
  const float duration = _references.maskFocusSpeed;
  float elapsed = 0;
  // The slack lets a sum that rounding left just short of the duration count as finished.
  while (elapsed + Time::kDeadlineSlack < duration) {
    elapsed += Time::deltaTime;
    const float f = std::clamp(elapsed / duration, 0.f, 1.f);
    // Eases in and out: with a duration of 2 and 0.5 elapsed, f is 0.25 and smooth is 0.0625 * 2.5
    // = 0.15625.
    const float smooth = f * f * (3 - 2 * f);
    if (_references.circleMasksPair) {
      _references.circleMasksPair->SetLocalScale(
          Vector3::Slerp(_circleMaskStartScale, _circleMaskEndScale, smooth));
    }
    co_await WaitFrame{};
  }
  // The loop can end just short of the full duration, so the end scale is set exactly.
  if (_references.circleMasksPair) _references.circleMasksPair->SetLocalScale(_circleMaskEndScale);
}

// Checked from the current frame on, so a difference found during the focus ends the wait at once.
Routine Tutorial::WaitFor(Ref<DifferenceTrigger> difference) {
  while (!Found(difference)) co_await WaitFrame{};
}

// Takes over where Script ended. The hint step had closed every difference, so both sides of the
// pair that the hint returns are opened for taps before WaitForHintedPair watches them.
void Tutorial::TutorialHintBtnClicked() {
  // First, so that a second click before the next frame finds nothing to run.
  RemoveHintListener();
  if (auto* controller = GameController::Instance()) controller->HintUsed();
  if (_levelHint) _hintTiggers = _levelHint->OnTutorActivate();
  for (const Ref<DifferenceTrigger>& side : {_hintTiggers.first, _hintTiggers.second}) {
    if (side) side->ActivateImageTap();
  }
  SetDimming(false);
  if (_references.thirdHand) _references.thirdHand->StopScaling();
  if (HintButton* hint = HintBtn()) {
    hint->SetNotInteractable();
    if (_hintButtonRaised) hint->ChangeCanvasOverrideSorting();
    _hintButtonRaised = false;
    hint->blockActivation = false;
  }
  // Runs on this component and so ends with the level, unlike the script, which OnDestroy has to
  // stop.
  StartCoroutine(WaitForHintedPair());
}

Routine Tutorial::WaitForHintedPair() {
  // Without a circled pair nothing could be found, and the tutorial goes on at once.
  while (!Found(_hintTiggers.first) || !Found(_hintTiggers.second)) co_await WaitFrame{};
  // Finishes as if the continue button had been pressed, without the checkmark show.
  if (skipContinueBtnStep) {
    TutorialContinueBtnClicked();
    co_return;
  }
  co_await ContinueFinale();
}

// A timed show: the mask, the checkmarks one by one, the text, and last the button whose press
// ends the tutorial. The marks are held as references and tested in turn, since they may go during
// the waits.
Routine Tutorial::ContinueFinale() {
  if (HintButton* hint = HintBtn()) hint->SetNotInteractable();
  SetDimming(true);
  co_await WaitSeconds{0.1f};
  if (_references.tutorialContinue) _references.tutorialContinue->ActivateMask();
  std::vector<Ref<DifferenceCheckmark>> marks;
  if (_gameWindow && _gameWindow->levelUI && _gameWindow->levelUI->differencesUI) {
    marks = _gameWindow->levelUI->differencesUI->DifferencesCheckmarks();
  }
  co_await WaitSeconds{1};
  for (size_t i = 0; i < marks.size(); ++i) {
    // With defaultIntervalIndexes at 2 and five marks, marks 0 and 1 are activated at the default
    // interval, while marks 2 to 4 get the scaling animation at the fast one.
    const bool lit = static_cast<int>(i) < defaultIntervalIndexes;
    if (DifferenceCheckmark* mark = marks[i].get()) {
      if (lit) {
        mark->Activate(false);
      } else {
        mark->StartScalingAnimation();
      }
    }
    co_await WaitSeconds{lit ? defaultCheckmarksInterval : fastCheckmarksInterval};
  }
  if (_references.tutorialContinue) _references.tutorialContinue->ActivateText();
  co_await WaitSeconds{0.75f};
  if (_references.tutorialContinue) {
    Ref<Tutorial> self(this);
    _references.tutorialContinue->ActivateButton([self] {
      if (self) self->TutorialContinueBtnClicked();
    });
  }
}

// Reached from the continue button or straight from WaitForHintedPair; the guard lets the ending
// run once. Setting _finished also tells OnDestroy that there is nothing left to restore.
void Tutorial::TutorialContinueBtnClicked() {
  if (!_started || _finished) return;
  _finished = true;
  if (_references.tutorialContinue) _references.tutorialContinue->DeactivateAll();
  SetDimming(false);
  ReportOnce("tutorial_end", 6);
  UserRecord& user = UserDBManager::user->Current();
  // From here on Init returns at once for this user.
  user.isTutorialComplete = true;
  user.Save();

  if (timer) timer->SetEnabled(true);
  // Differences the lesson did not use have been closed since the hint step.
  ActivateAllTriggers();
  if (zoom) zoom->SetEnabled(true);
  SetActive(_errorDetector.get(), true);
  if (HintButton* hint = HintBtn()) hint->SetInteractable();
  if (_uiTimer) {
    _uiTimer->ControlLifesVision(true);
    _uiTimer->AnimateLifes();
  }
  if (_topMenu) {
    _topMenu->ControlTopMenuVision(true);
    _topMenu->AnimatePauseBtn();
  }
  if (_gameWindow && _gameWindow->levelUI) _gameWindow->levelUI->AnmimateLvlNumber();
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowBanner();
}

void Tutorial::OnDestroy() {
  // The script lives on the routine host: it must not run on after the level that holds it.
  if (_host) _host->StopCoroutine(_script);
  // Before a start nothing was changed, and after the finish the controls have already been handed
  // back.
  if (_started && !_finished) RestoreGameWindow();
}

// Does not know which step the script had reached, so it resets the parts of all of them,
// including steps that never began. The level's own differences are left alone, as they go with
// it.
void Tutorial::RestoreGameWindow() {
  SetActive(HintBtn(), true);
  SetActive(_errorDetector.get(), true);
  for (TutorialHandsPair* hands :
       {_references.firstHandsPair.get(), _references.secondsHandPair.get(),
        _references.thirdsHandsPair.get()}) {
    if (hands) hands->StopScaling();
  }
  if (_references.thirdHand) _references.thirdHand->StopScaling();
  if (_references.zoomingHandsPair) _references.zoomingHandsPair->Deactivate();

  // Nothing of the script may hold the window: no dimming, no held button, no hidden row.
  HideFocus();
  SetActive(_references.whiteShraudLerp.get(), false);
  if (_references.tutorialContinue) _references.tutorialContinue->DeactivateAll();
  // Removed before the button becomes usable again, so that no later press reaches this tutorial.
  RemoveHintListener();
  if (HintButton* hint = HintBtn()) {
    if (_hintButtonRaised) hint->ChangeCanvasOverrideSorting();
    _hintButtonRaised = false;
    hint->blockActivation = false;
    if (hint->animator) hint->animator->SetEnabled(true);
    hint->SetInteractable();
  }
  SetMenuButtonsInteractable(true);
  if (_topMenu) {
    // As the window showed them before the script hid them; no fade, as the scene may be closing.
    SetActive(_topMenu->pauseButton.get(), true);
    // The back button returns only for a user who has completed the menu tutorial; without a user
    // record it stays hidden.
    SetActive(_topMenu->backButton.get(),
              UserDBManager::user && UserDBManager::user->Current().isMenuTutorialComplete);
  }
  if (_uiTimer) _uiTimer->ControlLifesVision(true);
}

// Only closes: a listed difference that was closed earlier is not opened by this.
void Tutorial::DisableTriggersExcept(const std::vector<DifferenceTrigger*>& ignoreTriggers) {
  if (!level) return;
  for (DifferenceTrigger* trigger : level->DifferenceTriggers()) {
    if (std::find(ignoreTriggers.begin(), ignoreTriggers.end(), trigger) == ignoreTriggers.end()) {
      trigger->DeactivateImageTap();
    }
  }
}

void Tutorial::ActivateAllTriggers() {
  if (!level) return;
  for (DifferenceTrigger* trigger : level->DifferenceTriggers()) trigger->ActivateImageTap();
}

// Both sides stay open, as a difference can be tapped on either picture. The difference must not
// be null.
void Tutorial::KeepOnly(DifferenceTrigger* difference) {
  DisableTriggersExcept({difference, difference->Pair()});
}

// The hands may be missing, but the difference and its pair must be there.
void Tutorial::PointAt(DifferenceTrigger* difference, TutorialHandsPair* hands) {
  if (!hands) return;
  hands->SetPosition(difference->CenterPosition(), difference->Pair()->CenterPosition());
  hands->StartScaling(handScalingValue, handScalingTime);
}

void Tutorial::HideFocus() {
  if (_references.circleMasksPair) _references.circleMasksPair->Deactivate();
  SetDimming(false);
}

void Tutorial::SetDimming(bool value) { SetActive(_references.fadeScreen.get(), value); }

void Tutorial::SetMenuButtonsInteractable(bool value) {
  if (!_topMenu) return;
  for (Button* button : {_topMenu->backButton.get(), _topMenu->pauseButton.get()}) {
    if (button) button->interactable = value;
  }
}

// An id of 0 means no listener, so a second call does nothing. The id is cleared even when the
// button is already gone.
void Tutorial::RemoveHintListener() {
  HintButton* hint = HintBtn();
  if (_hintListener != 0 && hint && hint->button)
    hint->button->onClick.RemoveListener(_hintListener);
  _hintListener = 0;
}

// Null until Init has stored the bottom menu and again once that menu is gone, so callers test the
// result each time.
HintButton* Tutorial::HintBtn() const { return _botMenu ? _botMenu->hintButton.get() : nullptr; }
