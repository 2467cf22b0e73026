#include "engine/core/Vector.h"

#include <algorithm>
#include <numbers>

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;
}  // namespace

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  // In doubles: near-parallel vectors (a mask's scales) need the small angle between them exactly.
  const double ax = a.x, ay = a.y, az = a.z, bx = b.x, by = b.y, bz = b.z;
  const double lengthA = std::sqrt(ax * ax + ay * ay + az * az);
  const double lengthB = std::sqrt(bx * bx + by * by + bz * bz);
  // A zero vector has no direction to turn: the value moves straight towards the other one.
  if (lengthA <= 0 || lengthB <= 0) return Lerp(a, b, t);
  const double length = lengthA + (lengthB - lengthA) * t;
  const double fx = ax / lengthA, fy = ay / lengthA, fz = az / lengthA;
  const double tx = bx / lengthB, ty = by / lengthB, tz = bz / lengthB;
  const double dot = fx * tx + fy * ty + fz * tz;
  // The part of the target direction square to the start: the plane the direction turns in.
  double nx = tx - fx * dot, ny = ty - fy * dot, nz = tz - fz * dot;
  double sine = std::sqrt(nx * nx + ny * ny + nz * nz);
  const double angle = std::atan2(sine, dot);
  if (sine < 1e-12 && dot < 0) {
    // Opposite directions have no single plane to turn in; any square axis will do.
    nx = std::abs(fx) < 0.9 ? 1 : 0;
    ny = std::abs(fx) < 0.9 ? 0 : 1;
    nz = 0;
    const double along = nx * fx + ny * fy;
    nx -= fx * along;
    ny -= fy * along;
    nz -= fz * along;
    sine = std::sqrt(nx * nx + ny * ny + nz * nz);
  }
  const double turned = angle * t;
  const double c = std::cos(turned), s = sine > 0 ? std::sin(turned) / sine : 0;
  return {static_cast<float>((fx * c + nx * s) * length),
          static_cast<float>((fy * c + ny * s) * length),
          static_cast<float>((fz * c + nz * s) * length)};
}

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
