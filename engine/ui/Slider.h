#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

class RectTransform;

// A value between minValue and maxValue, shown by a fill stretched from the start edge and a
// handle at the value; pressing or dragging along it sets the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

  float value() const;
  // Clamped (and rounded with wholeNumbers); raises onValueChanged when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float value);

  void OnEnable() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  RectTransform* DragArea() const;

  float value_ = 0;
};
