#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UIEvent.h"
#include "game/gameplay/TriggersTupleExtensions.h"
#include "game/tutorial/TutorialReferences.h"

class ActiveObject;
class BotMenu;
class DifferenceTrigger;
class DifferencesLevel;
class ErrorDetector;
class GameWindow;
class HintButton;
class LevelHint;
class LevelTimer;
class TopMenu;
class TutorialHandsPair;
class UIZoomImage;
class UITimer;

// The first level's script: three differences shown one at a time under dimmed circles and
// pulsing hands, the pinch to zoom, a fourth difference in the zoomed picture, the hint button,
// then the found marks and a continue button. Meanwhile the lives row, the top menu, the miss
// detector and the hint button are held back, so no life can be lost. It runs at every load of
// the first level until the player has finished it once.
class Tutorial : public Component {
 public:
  // The highest step reached, kept across runs so that the gated step reports go once.
  static constexpr const char* _tutorialPrefsKey = "tutorial_prefs_key";

  Ref<DifferencesLevel> level;
  Ref<LevelTimer> timer;
  Ref<UIZoomImage> zoom;
  // The differences of the script; each one's pair is the other picture's side.
  Ref<DifferenceTrigger> firstTrigger;
  Ref<DifferenceTrigger> secondTrigger;
  Ref<DifferenceTrigger> thirdTrigger;
  Ref<DifferenceTrigger> fourthTrigger;
  Vector3 handScalingValue{1, 1, 1};
  float handScalingTime = 0.5f;
  float zoomHandsScalingInterval = 0.8f;
  bool skipContinueBtnStep = false;
  // The finale's pace: the first defaultIntervalIndexes marks light up at the default interval,
  // the rest only pop, at the fast one.
  float defaultCheckmarksInterval = 0.3f;
  float fastCheckmarksInterval = 0.15f;
  int defaultIntervalIndexes = 0;
  Vector3 _circleMaskStartScale{1555, 1555, 1};
  Vector3 _circleMaskEndScale{175, 175, 1};

  // Called by the level's Init; does nothing once the player has finished the tutorial.
  void Init();
  void TutorialHintBtnClicked();
  void TutorialContinueBtnClicked();
  bool IsRunning() const { return _started && !_finished; }

  void OnDestroy() override;

 private:
  Routine Script();
  Routine ShowDifference(Ref<DifferenceTrigger> difference, Ref<TutorialHandsPair> hands);
  Routine FocusOn(Vector3 first, Vector3 second);
  Routine WaitFor(Ref<DifferenceTrigger> difference);
  Routine WaitForHintedPair();
  Routine ContinueFinale();

  void DisableTriggersExcept(const std::vector<DifferenceTrigger*>& ignoreTriggers);
  void ActivateAllTriggers();
  void KeepOnly(DifferenceTrigger* difference);
  void PointAt(DifferenceTrigger* difference, TutorialHandsPair* hands);
  // The circle masks and the dimming layer off.
  void HideFocus();
  void SetDimming(bool value);
  void SetMenuButtonsInteractable(bool value);
  void RemoveHintListener();
  // Puts the game window back as a level without the tutorial has it.
  void RestoreGameWindow();
  HintButton* HintBtn() const;

  TutorialReferences _references;
  Ref<GameWindow> _gameWindow;
  Ref<TopMenu> _topMenu;
  Ref<BotMenu> _botMenu;
  Ref<ErrorDetector> _errorDetector;
  Ref<LevelHint> _levelHint;
  Ref<UITimer> _uiTimer;
  TriggersTuple _hintTiggers;

  // The script runs on the routine host, and is stopped there when the tutorial goes.
  Ref<ActiveObject> _host;
  RoutineHandle _script;
  UIEvent<>::ListenerId _hintListener = 0;
  bool _hintButtonRaised = false;
  bool _started = false;
  bool _finished = false;
};
