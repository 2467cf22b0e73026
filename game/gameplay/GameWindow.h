#pragma once
#include "engine/core/Ref.h"
#include "game/windows/BaseWindow.h"

class DifferencesLevel;
class ErrorDetector;
class LevelsWillSoon;
class LevelUI;
class RectTransform;
class Transform;

// The window a level is played in: the container the level is placed in, the miss detector under
// the pictures, the level interface and the coming-soon modal. The menus, the hint button and the
// tutorial's pieces are not built yet.
class GameWindow : public BaseWindow {
 public:
  Ref<Transform> levelContainer;
  Ref<LevelsWillSoon> levelsWillSoon;
  Ref<ErrorDetector> errorDetector;
  Ref<LevelUI> levelUI;
  // The area of the two pictures.
  Ref<RectTransform> contentRectTransform;

  Transform* LevelContainer() const { return levelContainer.get(); }

  // Binds the window's parts to a freshly loaded level.
  void Init(DifferencesLevel* level);
  void ShowSoonModal();
  void HideSoonModal();
  // The rate-us offer is not made yet, so it never opens.
  bool TryShowRateUs() { return false; }
  bool IsRateUsWindowActive() const;
};
