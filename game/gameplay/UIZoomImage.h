#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"

class DifferencesLevel;
class Text;
class Transform;
class ZoomPercents;

// The pinch zoom (on the desktop also the mouse wheel over the pictures) and one-finger pan of a
// level's two pictures, which always move together, the zoom label, and the forced return to a
// scale. Gestures stop while the times-up, settings or quit window is open and after the win.
class UIZoomImage : public Component {
 public:
  // The zoom component of the level in play; searched for again once the one found is destroyed.
  static UIZoomImage* Instance();

  // Scaled and moved together; element 0 gives the current zoom.
  std::vector<Ref<Transform>> targetTransforms;
  std::vector<Ref<Text>> textMeshes;
  Ref<ZoomPercents> zoomPercents;
  float maxZoom = 2;
  bool isInputsBlocked = false;
  bool canZoom = true;
  bool canMove = true;
  float currentZoomPercentage = 100;

  bool IsZoomed() const { return currentZoomPercentage > 100; }

  void Init(ZoomPercents* percents, const std::vector<Ref<Text>>& labels, DifferencesLevel* level);
  // The level flow's own block (the win); the windows block through their activity events.
  void ZoomPossibilityBlock(bool value);
  // Eases every target's scale to the value, ignoring the limits and the input block; run on the
  // caller's component.
  Routine ZoomRoutine(float targetScaleValue);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  static Routine ZoomTowards(Ref<UIZoomImage> zoom, float targetScaleValue);
  void Zoom(float scrollValue);
  bool IsPointerOverPictures() const;
  void Pan(Vector3 pointer);
  void CalculateZoomValue();

  void WindowActivity(size_t window, bool shown);
  void RefreshBlock();

  Vector3 _touchStart;
  std::vector<ScopedConnection> _windowConnections;
  // One flag per window: the quit window opens over the settings window, and its close must not
  // free the gestures while settings is still up.
  std::array<bool, 3> _windowsShown{};
  bool _blockedByFlow = false;

  static inline Ref<UIZoomImage> _instance;
};
