#pragma once

class Transform;

namespace TransformExtensions {
// Local position (0, 0, 0), identity rotation, scale (1, 1, 1).
void ResetComponent(Transform* transform);
}  // namespace TransformExtensions
