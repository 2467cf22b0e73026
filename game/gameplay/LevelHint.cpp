/*
 * Takes a hint from request to found pair. TryActivateHint settles the payment, UnzoomAndActivate
 * waits for the zoom, and Activate picks an open pair that Circle marks and listens to.
 * _hintRoutine and _triggers together tell whether a hint is on its way or shown, and both block a
 * new request. OnTriggersComplete undoes what Circle did, and ForceDeactivate does the same when
 * the level goes.
 */
#include "game/gameplay/LevelHint.h"

#include "engine/core/GameObject.h"
#include "game/foundation/GameSettings.h"
#include "game/foundation/ListExtensions.h"
#include "game/gameplay/AutoHints.h"
#include "game/gameplay/BotMenu.h"
#include "game/gameplay/DifferenceTrigger.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/GameWindow.h"
#include "game/gameplay/HintButton.h"
#include "game/gameplay/HintCircle.h"
#include "game/gameplay/HintsCounter.h"
#include "game/gameplay/UIZoomImage.h"
#include "game/persistence/UserDBManager.h"
#include "game/services/AdsManager.h"
#include "game/windows/WindowManager.h"

namespace {
HintCircle* MakeCircle(const Prefab& prefab, const char* name, Transform* parent) {
  GameObject* copy = prefab ? Instantiate(prefab, parent) : nullptr;
  HintCircle* circle = copy ? copy->GetComponent<HintCircle>() : nullptr;
  if (!circle) {
    Debug::LogError(std::string("The hint circle template makes no HintCircle for ") + name);
    return nullptr;
  }
  copy->name = name;
  return circle;
}
}  // namespace

void LevelHint::Init(DifferencesLevel* level) {
  _level = level;
  auto* controller = GameController::Instance();
  const auto settings = GameSettings::Instance();
  // With autoHintsLevels at 3, index 2 still gets automatic hints and index 3 does not.
  if (autoHints && controller && settings &&
      controller->LevelIndex() < settings->autoHintsLevelsParametres.autoHintsLevels) {
    autoHints->Init(level);
  }
  if (!_isInited) {
    _firstHint = MakeCircle(hintCircleTemplate, "HintCircle - First", transform());
    _secondHint = MakeCircle(hintCircleTemplate, "HintCircle - Second", transform());
    if (GameWindow* window = WindowManager::GetGameWindow(); window && window->botMenu) {
      _hintButton = window->botMenu->hintButton;
    }
    if (controller) {
      _levelDestroyConnection = controller->onLevelDestroy.Subscribe([this] { ForceDeactivate(); });
    }
    // Must precede CheckRemainingHints below, which does nothing while the counter has no button.
    if (hintCounter) hintCounter->_hintButton = _hintButton;
    _isInited = true;
  }
  if (UserDBManager::user->Current().currentLevel.GetValue() == 1) {
    HideHintsData();
  } else if (hintCounter) {
    hintCounter->CheckRemainingHints();
  }
}

void LevelHint::TryActivateHint() {
  // The button stays interactable during the zoom-out, so a second press must not pay again.
  if (IsHintPreparing() || IsHintActive()) return;
  // The hint is spent here, before the zoom-out, and is not given back if the level goes
  // meanwhile.
  if (hintCounter && hintCounter->TryRemoveHint()) {
    _hintRoutine = StartCoroutine(UnzoomAndActivate());
    return;
  }
  AdsManager* ads = AdsManager::Instance();
  if (ads && ads->IsRewardVideoReady()) {
    Ref<LevelHint> self(this);
    ads->ShowVideo(
        true, RewardedPlacement,
        [self] {
          // The reward arrives later, when this component may already be gone.
          if (self) self->UnzoomAndActivateHint();
        },
        false);
    return;
  }
  OnAdNotReadyWidgetShow.Invoke();
}

void LevelHint::UnzoomAndActivateHint() {
  // Tested again because another hint may have started while the advertisement played.
  if (IsHintPreparing() || IsHintActive()) return;
  _hintRoutine = StartCoroutine(UnzoomAndActivate());
}

Routine LevelHint::UnzoomAndActivate() {
  if (UIZoomImage* zoom = UIZoomImage::Instance()) co_await zoom->ZoomRoutine(1);
  Activate();
}

void LevelHint::Activate() {
  // The button is disabled even when no open pair is left; then only ForceDeactivate enables it
  // again.
  if (_hintButton) _hintButton->SetNotInteractable();
  if (_level) {
    const std::vector<TriggersTuple> open = _level->FindUncompletedTriggers();
    // A random pick needs at least one element, so an empty list circles nothing, yet the hint
    // still counts as used below.
    if (!open.empty()) Circle(ListExtensions::GetRandom(open));
  }
  if (auto* controller = GameController::Instance()) controller->HintUsed();
  OnHintActivate.Invoke();
}

// Circles a fixed pair at once, without payment, zoom-out, HintUsed or OnHintActivate. The
// returned pair is empty when the level has none to offer, so callers must check it.
TriggersTuple LevelHint::OnTutorActivate() {
  if (_hintButton) _hintButton->SetNotInteractable();
  TriggersTuple pair;
  if (_level) {
    const std::vector<TriggersTuple> pairs = _level->GetTriggersByIndex(5);
    // Reading index 5 needs at least six pairs; with five, pair stays empty.
    if (pairs.size() > 5) pair = pairs[5];
  }
  if (pair.first && pair.second) Circle(pair);
  return pair;
}

void LevelHint::Circle(const TriggersTuple& pair) {
  _triggers = pair;
  // Both sides are watched, so the hint ends whichever of them reports the pair. Circle needs two
  // non-null sides and a level.
  for (DifferenceTrigger* side : {pair.first.get(), pair.second.get()}) {
    _triggerConnections.emplace_back(
        side->onPairFounded.Subscribe([this](DifferenceTrigger* first, DifferenceTrigger* second) {
          OnTriggersComplete(first, second);
        }));
  }
  if (_firstHint) _firstHint->Activate(pair.first->CenterPosition(), _level->UpCirclesParent());
  if (_secondHint) {
    _secondHint->Activate(pair.second->CenterPosition(), _level->DownCirclesParent());
  }
}

void LevelHint::OnTriggersComplete(DifferenceTrigger* /*first*/, DifferenceTrigger* /*second*/) {
  if (_hintButton) _hintButton->SetInteractable();
  _triggers = {};
  // Dropping the connections inside the event's own callback is safe.
  _triggerConnections.clear();
  // While shown, the circles hang under parents supplied by the level. Taking them back keeps them
  // for later levels, since Init makes them only once.
  if (_firstHint) _firstHint->Deactivate(transform());
  if (_secondHint) _secondHint->Deactivate(transform());
}

void LevelHint::ForceDeactivate() {
  // A hint still zooming out belongs to the level that is going: it must not circle the next one.
  StopCoroutine(_hintRoutine);
  _hintRoutine = {};
  // Covers a button disabled without a circled pair, where the call below is skipped.
  if (_hintButton && !_hintButton->IsInteractable()) _hintButton->SetInteractable();
  if (IsHintActive()) OnTriggersComplete(_triggers.first.get(), _triggers.second.get());
}

void LevelHint::HideHintsData() {
  if (_hintButton) _hintButton->HideHintsCountAndAdsImages();
}
