/*
 * Scrolls a content rectangle behind a view by moving its anchored position. Dragging and the
 * wheel place the content directly, while LateUpdate adds the spring and the glide, measures drag
 * velocity and reports changes. These paths share velocity_ and the dragging_ and scrolling_
 * flags, and they use UpdateBounds and CalculateOffset to find how far the content has left the
 * view. Both rectangles are compared in the view's local space, where a normalized position of 0
 * means the left or lower end.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float MinOn(const Rect& r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float MaxOn(const Rect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
float SizeOn(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// How far an elastic drag past the edge shows: less and less the further the finger goes.
float RubberDelta(float overStretching, float viewSize) {
  // Approaches viewSize without reaching it: with a view of 100, an overstretch of 100 shows as
  // about 35.5.
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         Mathf::Sign(overStretching);
}

// Spring towards target in smoothTime seconds, as a critically damped spring moves.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps omega finite when the smooth time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True once the output has reached or passed the target from either side; it is then pinned
  // there with zero velocity, so the spring does not swing back. The division needs dt above zero.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = (output - target) / dt;
  }
  return output;
}
// A point of `from`'s space in the space of `view`, an ancestor: carried up through each local
// transform, so that it holds while something above the view is scaled to nothing (a list that
// pops in from scale 0), where the world's inverse would not.
Vector3 InAncestorSpace(const Transform* from, const Transform* view, Vector3 point) {
  // The view's own transform is not applied. If view were not an ancestor, the walk would run on
  // to the root, so the caller checks that first.
  for (const Transform* t = from; t && t != view; t = t->parent()) {
    point = t->localRotation * Vector3::Scale(point, t->localScale) + t->localPosition;
  }
  return point;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  return viewport ? viewport.get() : dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::UpdateBounds(Rect& view, Rect& bounds) const {
  const RectTransform* viewRt = viewRect();
  view = viewRt ? viewRt->rect() : Rect();
  if (!content || !viewRt) {
    // Equal rectangles leave nothing hidden and nothing to correct.
    bounds = view;
    return;
  }
  float xMin = std::numeric_limits<float>::max(), yMin = xMin;
  float xMax = std::numeric_limits<float>::lowest(), yMax = xMax;
  const bool below = content->IsChildOf(viewRt);
  const auto world = content->GetWorldCorners();
  const auto local = content->GetLocalCorners();
  for (size_t i = 0; i < local.size(); ++i) {
    const Vector3 corner = below ? InAncestorSpace(content.get(), viewRt, local[i])
                                 : viewRt->InverseTransformPoint(world[i]);
    xMin = std::min(xMin, corner.x);
    yMin = std::min(yMin, corner.y);
    xMax = std::max(xMax, corner.x);
    yMax = std::max(yMax, corner.y);
  }
  bounds = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
  const Vector2 pivot = content->pivot();
  // Content smaller than the view is padded to the view's size, and its pivot decides where it
  // rests. In a view from 0 to 100, content from 0 to 60 with pivot 0 gets bounds 0 to 100 and
  // stays; with pivot 1 it gets -40 to 60 and is pushed 40 to the right.
  if (view.width > bounds.width) {
    bounds.x -= (view.width - bounds.width) * pivot.x;
    bounds.width = view.width;
  }
  if (view.height > bounds.height) {
    bounds.y -= (view.height - bounds.height) * pivot.y;
    bounds.height = view.height;
  }
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Rect view, bounds;
  UpdateBounds(view, bounds);
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    // delta is a move not yet made, and the result is the correction it would need. With a view
    // from 0 to 100, bounds from -50 to 150 and a delta of 70, the low edge lands at 20 and the
    // offset is -20. The small tolerance ignores rounding.
    const float min = MinOn(bounds, axis) + At(delta, axis);
    const float max = MaxOn(bounds, axis) + At(delta, axis);
    const float maxOffset = MaxOn(view, axis) - max;
    const float minOffset = MinOn(view, axis) - min;
    if (minOffset < -0.001f) {
      At(offset, axis) = minOffset;
    } else if (maxOffset > 0.001f) {
      At(offset, axis) = maxOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  const Vector2 current = content->anchoredPosition();
  // An axis that is switched off keeps its position whatever the caller computed.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (!(position == current)) content->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedOn(int axis) const {
  Rect view, bounds;
  UpdateBounds(view, bounds);
  const float hidden = SizeOn(bounds, axis) - SizeOn(view, axis);
  // With nothing to scroll there is no fraction to compute, and dividing by hidden could mean
  // dividing by zero, so the answer is one end or the other.
  if (hidden <= 0 || Mathf::Approximately(SizeOn(bounds, axis), SizeOn(view, axis))) {
    return MinOn(view, axis) > MinOn(bounds, axis) ? 1.f : 0.f;
  }
  // With a view from 0 to 100 and bounds from -150 to 150, hidden is 200 and the result is 0.75.
  return (MinOn(view, axis) - MinOn(bounds, axis)) / hidden;
}

void ScrollRect::SetNormalizedOn(float value, int axis) {
  if (!content) return;
  Rect view, bounds;
  UpdateBounds(view, bounds);
  const float hidden = SizeOn(bounds, axis) - SizeOn(view, axis);
  // The inverse of NormalizedOn, without clamping value. In that example 0.25 wants the low edge
  // at -50 instead of -150, so the content moves by 100.
  const float boundsMin = MinOn(view, axis) - value * hidden;
  Vector2 position = content->anchoredPosition();
  const float target = At(position, axis) + boundsMin - MinOn(bounds, axis);
  if (std::abs(At(position, axis) - target) > 0.01f) {
    At(position, axis) = target;
    content->SetAnchoredPosition(position);
    // Otherwise a glide in progress would carry the content away from the position just set.
    At(velocity_, axis) = 0;
  }
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOn(0), NormalizedOn(1)}; }
void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedOn(value.x, 0);
  SetNormalizedOn(value.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOn(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOn(value, 0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOn(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOn(value, 1); }

// Stops a glide before any drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content) return;
  // Cleared first because the conversion below leaves it untouched when it fails.
  pointerStartLocalCursor_ = {};
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                           pointerStartLocalCursor_);
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  Vector2 cursor;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                cursor)) {
    return;
  }
  // Measured from the start of the drag rather than frame by frame, so the content meets the
  // finger again after being held at an edge. The cursor is in view space, which does not move
  // with the content.
  Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Rect view, bounds;
    UpdateBounds(view, bounds);
    // Adding offset has put the content exactly at the edge; this lets it back out by the damped
    // distance. An offset of -100 in a view of 100 leaves it about 35.5 past the edge.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content) return;
  Vector2 delta = eventData.scrollDelta;
  // A wheel turned away from the player scrolls the content up, towards its start.
  delta.y *= -1;
  if (vertical && !horizontal) {
    // A list that scrolls on one axis takes whichever wheel direction is stronger.
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal && !vertical) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  scrolling_ = eventData.IsScrolling();
  Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content may overshoot here, and LateUpdate then pulls it back.
  if (movementType == MovementType::Clamped) {
    position += CalculateOffset(position - content->anchoredPosition());
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  // Unscaled time keeps the list moving while the game's time scale is zero.
  const float dt = Time::unscaledDeltaTime;
  Vector2 offset = CalculateOffset({});
  if (dt > 0) {
    if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
      Vector2 position = content->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
          float speed = At(velocity_, axis);
          // The spring is three times slower in a frame with wheel input, so it resists the wheel
          // less.
          const float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
          At(position, axis) = SmoothDamp(At(content->anchoredPosition(), axis),
                                          At(content->anchoredPosition(), axis) + At(offset, axis),
                                          speed, smoothTime, dt);
          if (std::abs(speed) < 1) speed = 0;
          At(velocity_, axis) = speed;
        } else if (inertia) {
          // Raising the rate to dt makes the decay independent of frame rate: a rate of 0.5 halves
          // the velocity every second. Below 1 unit per second it is cut to zero, since decay
          // alone would not end.
          At(velocity_, axis) *= std::pow(decelerationRate, dt);
          if (std::abs(At(velocity_, axis)) < 1) At(velocity_, axis) = 0;
          At(position, axis) += At(velocity_, axis) * dt;
        } else {
          At(velocity_, axis) = 0;
        }
      }
      if (movementType == MovementType::Clamped) {
        // The glide may have crossed an edge, so the correction is worked out again for the new
        // position.
        offset = CalculateOffset(position - content->anchoredPosition());
        position += offset;
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      // prevPosition_ is still last frame's value here, so this must run before it is updated
      // below. Blending by dt * 10, or 0.16 for a 0.016 s frame, evens out jitter, and a finger
      // held still before release lets the velocity fade.
      const Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
      velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.f, dt * 10));
    }
  }
  Rect view, bounds;
  UpdateBounds(view, bounds);
  const Vector2 position = content->anchoredPosition();
  if (!hasPrev_ || !(view == prevView_) || !(bounds == prevBounds_) ||
      !(position == prevPosition_)) {
    // The first pass only records a baseline. Values stored after the event are those read before
    // it, so content moved by a listener counts as a change in the next frame.
    if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    prevView_ = view;
    prevBounds_ = bounds;
    prevPosition_ = position;
    hasPrev_ = true;
  }
  // Cleared last, so one wheel event affects the spring for a single LateUpdate.
  scrolling_ = false;
}

void ScrollRect::OnDisable() {
  // With the flag cleared, OnDrag does nothing after re-enabling until a new drag begins.
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
}
