#pragma once
#include "engine/core/Ref.h"
#include "game/meta/MenuComponents.h"
#include "game/windows/BaseWindow.h"

class MetaController;

// The menu: the current area with its goal cards and popups (driven by the meta controller), the
// star counter, the play button with the next level's number, and the settings and upgrades
// buttons. The play buttons' load logic comes with the level-load button's component; until
// then a press on either is a press that may go on, and the level labels never read offline.
class MenuWindow : public BaseWindow {
 public:
  MenuComponents menuComponents;
  Ref<MetaController> metaController;
  // True while the window is enabled.
  bool isOpened = false;

  // Both level labels show the next level's number.
  void SetLevelLocaleAndValue();
  // The play buttons' answer: true starts the next level, false does nothing.
  void SetOnInGameButtonState(bool value);
  void OnInGameButtonClicked();
  void OnSettingsButtonClicked();
  void OnMetaButtonClicked();

  void OnWindowShow() override;
  void OnWindowClose() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetLevelLabels(const std::string& text);

  bool _isInited = false;
};
