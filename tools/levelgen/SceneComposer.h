#pragma once

#include "tools/levelgen/Random.h"
#include "tools/levelgen/Scene.h"

namespace levelgen {

// How full a picture is: harder levels hold more, slightly smaller objects; the tutorial level
// fewer, larger ones.
struct Density {
  double objects = 1;
  double size = 1;
};

inline constexpr int kMinObjects = 20;
inline constexpr int kMaxObjects = 40;

// Fills a theme's zones with a varied mix of its object kinds.
Scene ComposeScene(int theme, const Density& density, Random& rng);

}  // namespace levelgen
