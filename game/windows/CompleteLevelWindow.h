#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/ImageColorByCurve.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/windows/BaseWindow.h"

class LevelCompletedImageLoader;
class LevelLoadBtn;
class StarCounter;
class TutorialCompleteWindow;

// What the level-complete window shows, wired by its layout.
struct CompleteWindowComponents {
  Ref<GameObject> textsContainer;
  Ref<GameObject> continueBtnContainer;
  Ref<Text> tmpLevelCompleted1;
  Ref<Text> tmpLevelCompleted2;
  Ref<Text> continueButtonTxt;
  Ref<Text> upgradeCountText;
  Ref<ParticleSystem> winParticle;
  Ref<ParticleSystem> shimmeringVFX;
  Ref<Image> vignette;
  Ref<Image> background;
  Ref<Image> flares;
  Ref<Button> continueButton;
  Ref<Button> mainMenuButton;
  // The upgrade badge.
  Ref<GameObject> upgradeNotification;
  Ref<StarCounter> starCounter;
  // Where the awarded star appears before it flies into the counter.
  Ref<Transform> startStarTransform;
  Ref<GameObject> hardLvlObjOnLvlImage;
  Ref<GameObject> hardLvlObjOnBtn;
  // The menu tutorial's pointer at the main-menu button.
  Ref<TutorialCompleteWindow> tutorial;
};

// The overlay after a won level: the finished picture with its differences circled, the level's
// number, the stars it earns flying into the counter, then the continue button and, once the
// player has won twice, the main-menu button.
class CompleteLevelWindow : public BaseWindow {
 public:
  CompleteWindowComponents components;
  Ref<LevelCompletedImageLoader> levelCompletedImageLoader;
  Ref<ImageColorByCurve> backgroundAnimation;
  Ref<ImageColorByCurve> flaresAnimation;
  Ref<ImageColorByCurve> vignetteAnimation;
  // Fades the star counter once the star has landed.
  Ref<ImageColorByCurve> colorDownAnimation;
  Ref<Moravine::Animations::ScalingByCurve> textAnimation;
  Ref<Moravine::Animations::ScalingByCurve> text2Animation;
  Ref<Moravine::Animations::ScalingByCurve> continueButtonAnimation;
  Ref<Moravine::Animations::ScalingByCurve> mainMenuButtonAnimation;
  // The continue button's load logic: offline until the next pack is in.
  Ref<LevelLoadBtn> levelLoadBtn;

  void ControlIsHardLvlObjOnLvlImage(bool state);
  void ControlIsHardLvlObjOnBtn(bool state);
  // After the picture's scale-in, the rate-us attempt and the interstitial.
  void ShowBtnsAfterScaleAndAd();
  // The continue button's answer: true continues to the next level, false does nothing.
  void SetContinueButtonState(bool value);
  void OnContinueButtonClicked();
  void OnQuitButtonClicked();

  bool IsHardLvlObjOnLvlImageShown() const;
  bool IsHardLvlObjOnBtnShown() const;
  bool AreButtonsShown() const;

  void OnWindowShow() override;
  void OnWindowClose() override;

 private:
  void CheckNotification();
  void SetTexts();
  void ResetView();
  void StartBackdrop();
  void ShowMainMenuButton();
  Routine TextsRoutine();
  Routine StarRoutine();
  void StarLanded();
  static Routine ParticleRoutine(Ref<ParticleSystem> particle, float delay);
  static Routine ContinueDelayRoutine(Ref<Button> button, float delay);

  ScopedConnection _continueListener;
};
