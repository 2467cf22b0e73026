#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/meta/MenuComponents.h"
#include "game/windows/BaseWindow.h"

class MetaController;

// The menu: the current area with its goal cards and popups (driven by the meta controller), the
// star counter, the play buttons with the next level's number, and the settings and upgrades
// buttons. The play buttons are load buttons: they wait for the next level pack, and a press on
// a usable one starts the next level.
class MenuWindow : public BaseWindow {
 public:
  MenuComponents menuComponents;
  Ref<MetaController> metaController;
  // True while the window is enabled; the settings window reads it.
  bool isOpened = false;

  // Both level labels show the next level's number; also when a play button becomes usable again.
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
  // One listener on each play button's event while the window is open.
  ScopedConnection _playListener;
  ScopedConnection _metaPlayListener;
};
