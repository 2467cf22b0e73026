/*
 * Blends after clamping t, so the result never overshoots either end.
 */
#include "engine/core/Color.h"

#include <algorithm>

Color Color::Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.f, 1.f)); }
