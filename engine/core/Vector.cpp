#include "engine/core/Vector.h"

#include <numbers>

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;
}  // namespace

// Applied in z, x, y order, as the engine's editor composes Euler angles.
Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  float cx = std::cos(xDeg * kDegToRad / 2), sx = std::sin(xDeg * kDegToRad / 2);
  float cy = std::cos(yDeg * kDegToRad / 2), sy = std::sin(yDeg * kDegToRad / 2);
  float cz = std::cos(zDeg * kDegToRad / 2), sz = std::sin(zDeg * kDegToRad / 2);
  Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
  return qy * qx * qz;
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  Quaternion p{v.x, v.y, v.z, 0};
  Quaternion inv{-x, -y, -z, w};
  Quaternion r = (*this) * p * inv;
  return {r.x, r.y, r.z};
}

Vector3 Quaternion::eulerAngles() const {
  // Only rotations about z occur in the game's interface; x and y are recovered for completeness.
  float sinx = 2 * (w * x - y * z);
  float ex = std::abs(sinx) >= 1 ? std::copysign(90.f, sinx) : std::asin(sinx) * kRadToDeg;
  float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)) * kRadToDeg;
  float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)) * kRadToDeg;
  auto wrap = [](float a) { return a < 0 ? a + 360.f : a; };
  return {wrap(ex), wrap(ey), wrap(ez)};
}
