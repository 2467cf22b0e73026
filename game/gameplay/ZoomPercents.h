#pragma once
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"

class RectTransform;
class Text;

// Holds the two zoom-percentage labels and places them over the corners of the two pictures once
// a level is loaded. The zoom component writes their text and shows or hides this object.
class ZoomPercents : public Component {
 public:
  // The holders of the upper and the lower label.
  std::array<Ref<RectTransform>, 2> zooms;
  // Their text items, in the same order.
  std::vector<Ref<Text>> labels;
  Vector3 positionsDelta;

  void SetPositions(RectTransform* upper, RectTransform* lower);

 private:
  // Hosted by the routine host: this object is usually hidden when a level loads.
  static Routine PlaceLabels(Ref<ZoomPercents> percents);

  std::array<Ref<RectTransform>, 2> _scrollsRects;
};
