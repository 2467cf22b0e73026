#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/Colour.h"
#include "tools/levelgen/Pen.h"

namespace levelgen {

// How one placed object looks beyond its kind.
struct ObjectLook {
  Colour main;
  Colour accent;
  int variant = 0;
};

using DrawFunction = void (*)(Pen&, const ObjectLook&);

// A kind of thing a scene can hold. Its drawing fills a box `aspect` units wide and 1 unit
// high, anchored at the bottom centre.
struct ObjectKind {
  std::string name;
  double aspect = 1;
  // Mirroring changes how it looks, so "mirrored" is a fair difference for it.
  bool asymmetric = false;
  // Colours it may plausibly have; a recolour picks another of them.
  std::vector<std::uint32_t> colours;
  std::vector<std::uint32_t> accents;
  int variants = 1;
  DrawFunction draw = nullptr;
  // At most one in a picture (a second sun would look wrong).
  bool single = false;
  // Size against a zone's typical object: a ladybug is small beside a rabbit.
  double scale = 1;
};

}  // namespace levelgen
