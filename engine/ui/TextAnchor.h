#pragma once

// Where content sits in a rectangle: text in its label, children in their layout group.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

namespace TextAnchors {
// 0 for left, 0.5 for center, 1 for right.
inline float Horizontal(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
// 0 for upper, 0.5 for middle, 1 for lower: measured downwards from the top, as layouts place rows.
inline float FromTop(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }
}  // namespace TextAnchors
