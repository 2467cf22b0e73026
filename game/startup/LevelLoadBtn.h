#pragma once
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class LoadingIcon;

// The button that starts or continues play. Once the player has completed the settings' number of
// built-in levels and the next level pack is not in, it turns faded and disabled and asks for an
// internet connection, probes until the device is online, downloads the pack with a spinner and
// "downloading", and becomes usable again when the download ends. A press of the usable button
// is reported to the window that owns it through LoadBtnStateEvent.
class LevelLoadBtn : public Component {
 public:
  Ref<Button> button;
  // False: the offline look, but never a download.
  bool canLoadLvls = true;
  Ref<Text> btnText;
  Ref<LoadingIcon> loadingIcon;
  // The label's right inset while downloading, room for the spinner.
  float btnTextPaddingValue = -130;
  float btnTextDefaultOffsetX = 40;
  float btnTextDefaultOffsetY = 30;
  Ref<Animator> btnAnimator;
  // The button image's alpha in the offline look.
  float fadeBtnValue = 0.6f;

  // True when the player presses the button.
  Event<bool> LoadBtnStateEvent;

  // The completed levels have reached the pack threshold, the next pack is not recorded as in,
  // and there is a next pack: past the end of the level order nothing is left to wait for.
  bool IsBtnInOfflineStatus() const;
  void SetTargetBtnToOfflineState();
  void ResetBtnUI();
  // Bound to the button's click.
  void OnLevelLoadBtnClick();
  // Starts the check routine anew.
  void CheckLoadBtnState();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Routine CheckIfCanLoadLevel();
  void SubscribeEvents();
  void UnSubscribeEvents();
  void OnServerLoadStart(bool);
  void OnServerLoadProgress(float);
  void OnServerLoadEnd(bool);
  void OnLoadFailed(bool);
  void OnAlreadyLoadedEnd(bool);
  void SetLabelInsets(float right);
  void SetImageAlpha(float alpha);

  RoutineHandle _checkIfCanLoadLevelRoutine;
  std::vector<Connection> _serviceListeners;
};
