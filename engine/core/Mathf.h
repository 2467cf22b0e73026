/*
 * Stateless helpers for clamping, blending, rounding and tolerant comparison; Lerp and InverseLerp
 * bound their fraction through Clamp01, while LerpUnclamped extrapolates.
 */
#pragma once
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/Math.h"

// Float helpers with the engine's semantics (RoundToInt rounds half to even).
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  // lo must not exceed hi, since std::clamp is undefined for reversed bounds.
  static float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
  static int Clamp(int v, int lo, int hi) { return std::clamp(v, lo, hi); }
  static float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
  static float MoveTowards(float current, float target, float maxDelta) {
    // Returning target within the last step prevents overshoot: from 8 towards 10 by 3 gives 10,
    // not 11.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
  }
  static float Round(float v) { return static_cast<float>(Math::Round(v)); }
  static int RoundToInt(float v) { return static_cast<int>(Math::Round(v)); }
  // Rounds towards minus infinity, so -1.5 gives -2 where a plain cast gives -1.
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
  static bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude; the fixed floor lets values near zero match.
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::epsilon() * 8);
  }
  static float Sign(float v) { return v >= 0 ? 1.f : -1.f; }
};
