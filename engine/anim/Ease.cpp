#include "engine/anim/Ease.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// The customary overshoot of the back eases (about 10%).
constexpr float kBack = 1.70158f;
// The elastic eases swing with this period, in units of the tween's duration.
constexpr float kElasticPeriod = 0.3f;

// After Linear the enumeration lists each family as its in, out and in-out ease.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce };

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  auto arc = [](float x, float centre, float floor) {
    return n * (x - centre) * (x - centre) + floor;
  };
  if (t < 1 / d) return arc(t, 0, 0);
  if (t < 2 / d) return arc(t, 1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(t, 2.25f / d, 0.9375f);
  return arc(t, 2.625f / d, 0.984375f);
}

float In(Family family, float t) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Expo:
      return t == 0 ? 0 : std::pow(2.f, 10 * (t - 1));
    case Family::Back:
      return t * t * ((kBack + 1) * t - kBack);
    case Family::Elastic: {
      constexpr float s = kElasticPeriod / 4;
      return -std::pow(2.f, 10 * (t - 1)) * std::sin((t - 1 - s) * (2 * kPi) / kElasticPeriod);
    }
    case Family::Bounce:
      return 1 - OutBounce(1 - t);
  }
  return t;
}
}  // namespace

float EaseValue(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  const int index = static_cast<int>(ease) - 1;
  const auto family = static_cast<Family>(index / 3);
  switch (index % 3) {
    case 0:
      return In(family, t);
    case 1:
      return 1 - In(family, 1 - t);
    default:
      return t < 0.5f ? In(family, 2 * t) / 2 : 1 - In(family, 2 - 2 * t) / 2;
  }
}
