#pragma once
#include "engine/core/Ref.h"
#include "game/windows/BaseWindow.h"

class LevelCompletedImageLoader;

// The overlay after a won level: the finished picture, then the continue and main-menu buttons.
// The celebration, the star award and the button art are not built yet; the hard-level signs and
// the buttons are kept as switches.
class CompleteLevelWindow : public BaseWindow {
 public:
  Ref<LevelCompletedImageLoader> levelCompletedImageLoader;

  void ControlIsHardLvlObjOnLvlImage(bool state) { _hardLvlObjOnLvlImage = state; }
  void ControlIsHardLvlObjOnBtn(bool state) { _hardLvlObjOnBtn = state; }
  void ShowBtnsAfterScaleAndAd() { _buttonsShown = true; }
  void OnContinueButtonClicked();
  void OnQuitButtonClicked();

  bool IsHardLvlObjOnLvlImageShown() const { return _hardLvlObjOnLvlImage; }
  bool IsHardLvlObjOnBtnShown() const { return _hardLvlObjOnBtn; }
  bool AreButtonsShown() const { return _buttonsShown; }

  void OnWindowShow() override;
  void OnWindowClose() override;

 private:
  bool _hardLvlObjOnLvlImage = false;
  bool _hardLvlObjOnBtn = false;
  bool _buttonsShown = false;
};
