#pragma once

class RectTransform;

// The sizes an element asks for, combined from its layout elements (see ILayoutElement).
namespace LayoutUtility {
float GetMinSize(const RectTransform* rect, int axis);
// Never below the minimum size.
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
}  // namespace LayoutUtility
