#pragma once
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/windows/BaseWindow.h"

class GameObject;
class ImageColorLerp;
namespace Moravine::Animations {
class ScalingByCurve;
}

// The leave-level confirmation, opened over a paused level. Continue fades it out and resumes the
// level; quit leaves the level for the menu. Once one of them is pressed the window is closing and
// takes no second press: leave pressed during continue's shrink would quit a level that the
// shrink's end then unpauses.
class QuitWindow : public BaseWindow {
 public:
  // True when the window is switched on, false when off; the level's zoom and pan stop meanwhile.
  static inline Event<bool> onQuitWindowActivity;

  Ref<Moravine::Animations::ScalingByCurve> scalingDownAnimation;
  // The dimming backdrop.
  Ref<ImageColorLerp> shraudLerp;
  // The dialog body.
  Ref<GameObject> content;

  void OnContinueButtonClicked();
  void OnQuitButtonClicked();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void CloseQuitWindow();

  bool _closing = false;
};
