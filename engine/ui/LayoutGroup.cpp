/*
 * Holds what layout groups share: collecting children, storing the group's totals per axis, and
 * turning a distance from the parent's upper-left corner into anchors, sizeDelta and
 * anchoredPosition. While enabled, a group is registered with LayoutRebuilder, which compares its
 * digest to notice changes.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutDigest.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

RectTransform* LayoutGroup::rectTransform() const {
  return dynamic_cast<RectTransform*>(transform());
}

// Only the horizontal call refreshes the list, so it must come first; a vertical call alone would
// work with the children of an earlier pass.
void LayoutGroup::CalculateLayoutInput(int axis) {
  if (axis != 0) return;
  rectChildren_.clear();
  for (Transform* child : transform()->children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
    const auto* element = rect->gameObject()->GetComponent<LayoutElement>();
    // A disabled LayoutElement cannot take its object out of the arrangement.
    if (element && element->isActiveAndEnabled() && element->ignoreLayout) continue;
    rectChildren_.push_back(rect);
  }
}

unsigned long long LayoutGroup::LayoutInputsDigest() const {
  LayoutDigest digest;
  digest.Add(padding.left).Add(padding.right).Add(padding.top).Add(padding.bottom);
  digest.Add(childAlignment).Add(SettingsDigest());
  for (const Transform* child : transform()->children()) {
    const GameObject* go = child->gameObject();
    // Child addresses go in by order, so adding, removing or reordering children changes the
    // digest.
    digest.Add(child).Add(go->activeSelf());
    if (const auto* element = go->GetComponent<LayoutElement>()) {
      digest.Add(element->enabled()).Add(element->Digest());
    }
  }
  return digest.value();
}

void LayoutGroup::OnEnable() { LayoutRebuilder::Register(this, this); }

void LayoutGroup::OnDisable() {
  LayoutRebuilder::Unregister(this);
  // Lets an enclosing group arrange itself again without this group's sizes.
  LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? TextAnchors::Horizontal(childAlignment) : TextAnchors::FromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float paddingOnAxis =
      static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const float available =
      axis == 0 ? rectTransform()->rect().width : rectTransform()->rect().height;
  // Width 200, padding 10 on each side and content of 100 leave 80; centred at 0.5, the start is
  // 10 + 40 = 50. Content that is too large makes the surplus negative and, unless aligned to the
  // start, moves it back past the padding.
  const float surplus = available - (requiredSpaceWithoutPadding + paddingOnAxis);
  return static_cast<float>(axis == 0 ? padding.left : padding.top) +
         surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float scaleFactor) {
  const Vector2 size = child->sizeDelta();
  const float sizeOnAxis = axis == 0 ? size.x : size.y;
  // Keeps the child's own size; only its place along the axis changes.
  SetChildAlongAxis(child, axis, pos, sizeOnAxis, scaleFactor);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size,
                                    float scaleFactor) {
  // Anchored to the parent's upper-left corner on both axes, as the placement counts from there.
  const Vector2 pivot = child->pivot();
  Vector2 anchoredPosition = child->anchoredPosition();
  Vector2 sizeDelta = child->sizeDelta();
  child->SetAnchors({0, 1}, {0, 1});
  if (axis == 0) {
    sizeDelta.x = size;
    anchoredPosition.x = pos + size * pivot.x * scaleFactor;
  } else {
    sizeDelta.y = size;
    // Local y grows upwards, so distances from the top turn negative: pos 10, size 40, pivot 0.5
    // and scale 1 give -30.
    anchoredPosition.y = -pos - size * (1 - pivot.y) * scaleFactor;
  }
  child->SetSizeDelta(sizeDelta);
  child->SetAnchoredPosition(anchoredPosition);
}
