#pragma once
#include <array>

#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

// The transform of an interface element: a rectangle placed by anchors in its parent's
// rectangle. The anchors are fractions of the parent's rectangle; anchoredPosition is where the
// pivot sits relative to the anchor point that the pivot selects between the anchors; sizeDelta
// is how much larger the rectangle is than the space between its anchors.
// localPosition stays the transform's truth: anchoredPosition is read from it and written to it,
// and when a parent's rectangle changes, each child keeps its anchoredPosition and sizeDelta.
// Units are canvas pixels; under an overlay canvas, world positions are screen pixels.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform();

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 value);
  // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 value);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 value);

  // In local space: the pivot is the origin.
  const Rect& rect() const { return rect_; }
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors both ends of the axis to one edge of the parent and places the rectangle inset from it.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  // The screen-pixel box around the world corners (an overlay canvas maps world to screen 1:1).
  Rect ScreenRect() const;

  // The parent's rectangle transform, or null when the parent is a plain transform or absent.
  RectTransform* parentRectTransform() const;

 protected:
  void OnTransformParentChanged() override;

 private:
  Rect ParentRect() const;
  Rect ComputeRect(const Rect& parentRect) const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  // Runs a change of anchors, pivot or size that keeps the anchored position given back by the
  // callback, then updates the rectangle and the children.
  template <class Mutate>
  void Change(Mutate mutate);
  void ParentRectChanged(const Rect& oldParent, const Rect& newParent);
  void RectChanged(const Rect& oldRect);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Rect rect_;
};
