#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class DifferencesLevel;
class Text;
class Transform;
class ZoomPercents;

// The zoom of a level's two pictures: the forced return to a scale and the zoom label. The
// player's pinch and pan gestures are not read yet.
class UIZoomImage : public Component {
 public:
  // The zoom component of the level in play; searched for again once the one found is destroyed.
  static UIZoomImage* Instance();

  // Scaled together; element 0 gives the current zoom.
  std::vector<Ref<Transform>> targetTransforms;
  std::vector<Ref<Text>> textMeshes;
  Ref<ZoomPercents> zoomPercents;
  float maxZoom = 2;
  bool isInputsBlocked = false;
  float currentZoomPercentage = 100;

  bool IsZoomed() const { return currentZoomPercentage > 100; }

  void Init(ZoomPercents* percents, const std::vector<Ref<Text>>& labels, DifferencesLevel* level);
  void ZoomPossibilityBlock(bool value) { isInputsBlocked = value; }
  // Eases every target's scale to the value, ignoring the limits and the input block; run on the
  // caller's component.
  Routine ZoomRoutine(float targetScaleValue);

 private:
  static Routine ZoomTowards(Ref<UIZoomImage> zoom, float targetScaleValue);
  void CalculateZoomValue();

  static inline Ref<UIZoomImage> _instance;
};
