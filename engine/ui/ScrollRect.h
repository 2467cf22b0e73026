#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIEvent.h"

class RectTransform;

// Moves a content rectangle inside a viewport by dragging and by the scroll wheel. Clamped
// movement keeps the content covering the viewport; elastic movement lets it pass the edges while
// dragged and springs it back; with inertia it glides on after release. normalizedPosition is
// (0, 0) with the content's lower-left corner at the viewport's and (1, 1) at the upper-right.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  // When unset, the scroll rect's own rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of velocity left after one second.
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1;
  UIEvent<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 value);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  RectTransform* viewRect() const;
  // Content and viewport in the viewport's local space; the content box is grown to at least
  // the viewport's size (about its pivot), so that small content sits still.
  void UpdateBounds(Rect& view, Rect& bounds) const;
  // How far the content, moved by delta, must move back to respect the movement type.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  float NormalizedOn(int axis) const;
  void SetNormalizedOn(float value, int axis);

  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 prevPosition_;
  Rect prevView_, prevBounds_;
  bool hasPrev_ = false;
};
