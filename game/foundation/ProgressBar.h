#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Code::UI {

// A bar whose fill slides in from the left: at 0 it sits one full width to the left of its place,
// at 1 in its place.
class ProgressBar : public Component {
 public:
  Ref<RectTransform> _fill;
  float _value = 0;

  void SetProgress(float value);
};

}  // namespace Code::UI
