/*
 * Places a rectangle inside its parent's and passes changes down the hierarchy. The setters for
 * anchors, pivot, size and position go through Change, which holds the anchored position while a
 * callback edits the fields, then rewrites localPosition and the cached rect_. If rect_ differs,
 * RectChanged gives the old and new rectangles to the child RectTransforms, whose own rectangles
 * may change in turn. The cache must be refreshed whenever anchors, pivot, sizeDelta or the
 * parent's rectangle change.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/LayoutRebuilder.h"

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform::RectTransform() { rect_ = ComputeRect(Rect()); }

RectTransform* RectTransform::parentRectTransform() const {
  return dynamic_cast<RectTransform*>(parent());
}

Rect RectTransform::ParentRect() const {
  const RectTransform* p = parentRectTransform();
  return p ? p->rect_ : Rect();
}

Rect RectTransform::ComputeRect(const Rect& parentRect) const {
  // A parent 200 wide with anchors 0 and 1 and a sizeDelta of -20 gives a width of 180. With pivot
  // 0.5 the rectangle then starts at x = -90, since the pivot is the local origin.
  const Vector2 size = Mul(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  // Pivot 0 picks the min anchor and pivot 1 the max anchor. With a parent from -100 to 100,
  // anchors 0.25 and 0.75 and pivot 0, the reference point is -50.
  const Vector2 anchor = anchorMin_ + Mul(anchorMax_ - anchorMin_, pivot_);
  return parentRect.min() + Mul(parentRect.size(), anchor);
}

Vector2 RectTransform::anchoredPosition() const {
  return Vector2(localPosition) - AnchorReference(ParentRect());
}

template <class Mutate>
void RectTransform::Change(Mutate mutate) {
  const Rect parentRect = ParentRect();
  // Read before the callback runs, because it is derived from the anchors and pivot that the
  // callback may replace.
  Vector2 position = anchoredPosition();
  const Rect oldRect = rect_;
  mutate(position);
  const Vector2 local = AnchorReference(parentRect) + position;
  localPosition.x = local.x;
  localPosition.y = local.y;
  rect_ = ComputeRect(parentRect);
  if (!(rect_ == oldRect)) RectChanged(oldRect);
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  Change([&](Vector2& position) { position = value; });
}

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 p = anchoredPosition();
  return {p.x, p.y, localPosition.z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  SetAnchoredPosition(value);
  localPosition.z = value.z;
}

void RectTransform::SetAnchorMin(Vector2 value) {
  Change([&](Vector2&) { anchorMin_ = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
  Change([&](Vector2&) { anchorMax_ = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Change([&](Vector2&) {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vector2 value) {
  Change([&](Vector2&) { pivot_ = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
  Change([&](Vector2&) { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

void RectTransform::SetOffsetMin(Vector2 value) {
  Change([&](Vector2& position) {
    // Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5,
    // position 0 and sizeDelta 100, offsetMin is -50; setting -30 makes offset 20, sizeDelta 80
    // and position 10, so offsetMax is still 50.
    const Vector2 offset = value - (position - Mul(sizeDelta_, pivot_));
    sizeDelta_ -= offset;
    position += Mul(offset, Vector2::one() - pivot_);
  });
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  Change([&](Vector2& position) {
    const Vector2 offset = value - (position + Mul(sizeDelta_, Vector2::one() - pivot_));
    sizeDelta_ += offset;
    position += Mul(offset, pivot_);
  });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int a = static_cast<int>(axis);
  Vector2 parentSize = ParentRect().size();
  Change([&](Vector2&) {
    // The anchors already supply part of the size: for 150 in a parent 200 wide with anchors 0 and
    // 1, sizeDelta becomes -50.
    At(sizeDelta_, a) = size - At(parentSize, a) * (At(anchorMax_, a) - At(anchorMin_, a));
  });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int a = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  Change([&](Vector2& position) {
    At(anchorMin_, a) = At(anchorMax_, a) = end ? 1.f : 0.f;
    At(sizeDelta_, a) = size;
    // The position is that of the pivot, not of the edge. Right edge, inset 10, size 100 and pivot
    // 0.5 give -60, which leaves the right side at -10.
    At(position, a) = end ? -inset - size * (1 - At(pivot_, a)) : inset + size * At(pivot_, a);
  });
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect& r = rect_;
  return {Vector3(r.xMin(), r.yMin()), Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMax()),
          Vector3(r.xMax(), r.yMin())};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // One walk up the hierarchy for all four corners, where TransformPoint would take four.
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  const Vector3 origin = position();
  std::array<Vector3, 4> corners = GetLocalCorners();
  // Scale comes before rotation, and the origin is added last because local corners are measured
  // from the pivot.
  for (Vector3& c : corners) c = worldRotation * Vector3::Scale(c, worldScale) + origin;
  return corners;
}

Rect RectTransform::ScreenRect() const {
  const auto corners = GetWorldCorners();
  float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
  for (const Vector3& c : corners) {
    xMin = std::min(xMin, c.x);
    xMax = std::max(xMax, c.x);
    yMin = std::min(yMin, c.y);
    yMax = std::max(yMax, c.y);
  }
  return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void RectTransform::ParentRectChanged(const Rect& oldParent, const Rect& newParent) {
  // The parent's rect_ already holds the new rectangle by now, so the anchored position can only
  // be recovered from the old one passed in.
  const Vector2 position = Vector2(localPosition) - AnchorReference(oldParent);
  const Vector2 local = AnchorReference(newParent) + position;
  localPosition.x = local.x;
  localPosition.y = local.y;
  const Rect oldRect = rect_;
  rect_ = ComputeRect(newParent);
  if (!(rect_ == oldRect)) RectChanged(oldRect);
}

void RectTransform::RectChanged(const Rect& oldRect) {
  for (Transform* child : children()) {
    if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->ParentRectChanged(oldRect, rect_);
  }
  // A pivot change alone shifts the rectangle but keeps its size, and then asks for no layout.
  if (!(oldRect.size() == rect_.size())) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::OnTransformParentChanged() {
  // The transform has already kept the world position; only the rectangle follows the new parent.
  const Rect oldRect = rect_;
  rect_ = ComputeRect(ParentRect());
  if (!(rect_ == oldRect)) RectChanged(oldRect);
  LayoutRebuilder::MarkLayoutForRebuild(this);
}
