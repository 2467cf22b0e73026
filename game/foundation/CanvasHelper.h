#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

// Keeps a canvas's content inside the screen's safe area by anchoring its "SafeArea" child (or
// the canvas itself) to the safe area's share of the canvas. The first live fitter also watches
// the screen for every fitter: on a phone for turns and safe-area changes, elsewhere for a new
// window size.
class CanvasHelper : public Component {
 public:
  Ref<Canvas> canvas;
  Ref<RectTransform> rectTransform;
  Ref<RectTransform> safeAreaTransform;
  Event<> onApplyEnd;

  static inline std::vector<Ref<CanvasHelper>> helpers;
  static inline bool isLandscape = false;
  static inline ScreenOrientation lastOrientation = ScreenOrientation::Portrait;
  static inline Vector2 lastResolution;
  static inline Rect lastSafeArea;
  static inline bool screenChangeVarsInitialized = false;
  static inline Event<> onOrientationChange;
  static inline Event<> onResolutionChange;

  void ApplySafeArea();
  // The first fitter's canvas size, and the first safe-area size in list order (zero with no
  // fitter).
  static Vector2 GetCanvasSize();
  static Vector2 GetSafeAreaSize();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void OrientationChanged();
};
