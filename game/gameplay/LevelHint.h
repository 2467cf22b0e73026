#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "game/gameplay/TriggersTupleExtensions.h"

class AutoHints;
class DifferenceTrigger;
class DifferencesLevel;
class HintButton;
class HintCircle;
class HintsCounter;

// Circles one open pair on both pictures. A hint is paid from the counter, else by a rewarded
// advertisement; on the first level it is free. The pictures are zoomed out before the circles
// appear, and the hint lasts until its pair is found or the level goes.
class LevelHint : public Component {
 public:
  static constexpr const char* RewardedPlacement = "activate_hint_for_ad";

  Ref<HintsCounter> hintCounter;
  // Stored hidden, so that both copies start hidden.
  Prefab hintCircleTemplate;
  Ref<AutoHints> autoHints;

  Event<> OnHintActivate;
  static inline Event<> OnAdNotReadyWidgetShow;

  bool IsHintActive() const { return _triggers.first && _triggers.second; }
  // A hint is on its way: the pictures are still zooming out.
  bool IsHintPreparing() const { return _hintRoutine.IsRunning(); }
  HintCircle* FirstHint() const { return _firstHint.get(); }
  HintCircle* SecondHint() const { return _secondHint.get(); }

  void Init(DifferencesLevel* level);
  void TryActivateHint();
  void UnzoomAndActivateHint();
  void Activate();
  TriggersTuple OnTutorActivate();
  void OnTriggersComplete(DifferenceTrigger* first, DifferenceTrigger* second);
  void ForceDeactivate();
  void HideHintsData();

 private:
  Routine UnzoomAndActivate();
  void Circle(const TriggersTuple& pair);

  Ref<DifferencesLevel> _level;
  Ref<HintButton> _hintButton;
  Ref<HintCircle> _firstHint;
  Ref<HintCircle> _secondHint;
  // (upper, lower); both empty while no hint is shown.
  TriggersTuple _triggers;
  std::vector<ScopedConnection> _triggerConnections;
  ScopedConnection _levelDestroyConnection;
  RoutineHandle _hintRoutine;
  bool _isInited = false;
};
