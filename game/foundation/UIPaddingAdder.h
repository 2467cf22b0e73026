#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

// Moves an element up (or down, for a negative value) by a fixed amount when a scene event asks.
class UIPaddingAdder : public Component {
 public:
  Ref<RectTransform> rectTransform;
  float YpaddingValue = 0;

  void AddUIPadding();
};
