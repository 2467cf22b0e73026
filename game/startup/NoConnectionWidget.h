#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// A no-connection panel with a button that probes the network on its own: no reachability at
// all is offline at once, otherwise a GET of the probe address decides.
class NoConnectionWidget : public Component {
 public:
  static NoConnectionWidget* Instance();

  bool isInternet = false;
  Ref<GameObject> noConnectionWidget;

  // The panel button's handler: starts a probe unless one runs; a probe that has ended lets the
  // next press start another.
  void OnCheckConnectionBtnClick();
  void ShowNoConnectionWidget();
  void HideNoConnectionWidget();
  bool IsProbing() const { return static_cast<bool>(_probeRoutine); }

 private:
  Routine Probe();

  RoutineHandle _probeRoutine;
  static inline Ref<NoConnectionWidget> _instance;
};
