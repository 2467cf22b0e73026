/*
 * Keeps one stored number and derives from it the limited value, its 0 to 1 fraction and the
 * anchors of the fill and handle. A press or drag becomes a fraction of the drag area's length, is
 * mapped to the range and ends in Set, as the public setters do. Direction is reduced to an axis
 * and a reversed flag, used alike for drawing and for reading the pointer, so the two agree.
 */
#include "engine/ui/Slider.h"

#include "engine/core/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {
int AxisOf(Slider::Direction d) {
  return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
bool Reversed(Slider::Direction d) {
  return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

float Slider::value() const {
  // Limits on each read, because the public limits can change after value_ was stored. They are
  // sorted first, so minValue 10 with maxValue 0 still gives a usable range.
  const float v = Mathf::Clamp(value_, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? Mathf::Round(v) : v;
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
  if (Mathf::Approximately(minValue, maxValue)) return 0;
  return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(minValue, maxValue, value)); }

void Slider::Set(float value, bool notify) {
  // Both sides of the comparison are limited values: in a range of 0 to 5, setting 7 and then 9
  // notifies at most once, since the second call finds 5 already there. The visuals are updated
  // first, so listeners see them current.
  const float before = this->value();
  value_ = value;
  const float now = this->value();
  value_ = now;
  UpdateVisuals();
  if (notify && now != before) onValueChanged.Invoke(now);
}

void Slider::UpdateVisuals() {
  const int axis = AxisOf(direction);
  const bool reversed = Reversed(direction);
  const float n = normalizedValue();
  if (fillRect) {
    // Across the axis the fill keeps anchors 0 to 1. Along it, a fraction of 0.3 spans 0 to 0.3,
    // or 0.7 to 1 when reversed.
    Vector2 min = Vector2::zero(), max = Vector2::one();
    float& start = axis == 0 ? min.x : min.y;
    float& end = axis == 0 ? max.x : max.y;
    if (reversed) {
      start = 1 - n;
    } else {
      end = n;
    }
    fillRect->SetAnchors(min, max);
  }
  if (handleRect) {
    Vector2 min = Vector2::zero(), max = Vector2::one();
    (axis == 0 ? min.x : min.y) = (axis == 0 ? max.x : max.y) = reversed ? 1 - n : n;
    handleRect->SetAnchors(min, max);
  }
}

RectTransform* Slider::DragArea() const {
  // The fill's anchors are fractions of its parent, so the pointer is measured against that same
  // rectangle.
  if (fillRect && fillRect->parentRectTransform()) return fillRect->parentRectTransform();
  if (handleRect && handleRect->parentRectTransform()) return handleRect->parentRectTransform();
  return dynamic_cast<RectTransform*>(transform());
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* area = DragArea();
  Vector2 local;
  if (!area ||
      !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, local)) {
    return;
  }
  const int axis = AxisOf(direction);
  const Rect& r = area->rect();
  const float length = axis == 0 ? r.width : r.height;
  if (length <= 0) return;
  // Measured from the rectangle's edge, as the local origin may lie elsewhere: x of -20 in a
  // rectangle from -50 to 50 gives 30 / 100 = 0.3, or 0.7 when reversed.
  const float along = axis == 0 ? local.x - r.xMin() : local.y - r.yMin();
  const float n = Mathf::Clamp01(along / length);
  SetNormalizedValue(Reversed(direction) ? 1 - n : n);
}

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  // A slider follows the finger from the first pixel.
  eventData.useDragThreshold = false;
}
