#pragma once
#include "engine/core/Ref.h"
#include "game/windows/BaseWindow.h"

class BotMenu;
class DifferencesLevel;
class ErrorDetector;
class LevelsWillSoon;
class LevelUI;
class RectTransform;
class TopMenu;
class Transform;
class TutorialUI;

// The window a level is played in: the container the level is placed in, the miss detector under
// the pictures, the level interface, the top and bottom menus, the first-level tutorial's pieces
// and the coming-soon modal.
class GameWindow : public BaseWindow {
 public:
  Ref<Transform> levelContainer;
  Ref<LevelsWillSoon> levelsWillSoon;
  Ref<ErrorDetector> errorDetector;
  Ref<LevelUI> levelUI;
  Ref<TutorialUI> tutorialUI;
  Ref<TopMenu> topMenu;
  Ref<BotMenu> botMenu;
  // The area of the two pictures.
  Ref<RectTransform> contentRectTransform;

  Transform* LevelContainer() const { return levelContainer.get(); }

  // Binds the window's parts to a freshly loaded level.
  void Init(DifferencesLevel* level);
  void ShowSoonModal();
  void HideSoonModal();
  // The coming-soon modal is up in the open game window.
  bool IsSoonModalShown() const;
  void OnWindowShow() override;
  // Opens the rate-us window when the offer is due; true when it did.
  bool TryShowRateUs();
  bool IsRateUsWindowActive() const;

 private:
  // The pause and hint buttons go with the level interface while the modal replaces the level.
  void ShowLevelControls(bool value);
};
