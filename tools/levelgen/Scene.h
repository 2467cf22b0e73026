#pragma once

#include <cstdint>
#include <vector>

#include "tools/levelgen/ObjectKind.h"

namespace levelgen {

// An axis-aligned box in picture pixels.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  // True when the boxes come closer than `gap`.
  bool Near(const Box& other, double gap) const {
    return left < other.right + gap && other.left < right + gap && top < other.bottom + gap &&
           other.top < bottom + gap;
  }
};

// One object as placed in a level's picture, in picture pixels.
struct SceneObject {
  int kind = 0;
  // Anchor: the bottom centre of the object's box.
  double x = 0;
  double y = 0;
  // Height of the object's box.
  double size = 0;
  ObjectLook look;
  bool mirrored = false;
  bool hidden = false;
  // Painting order: back to front.
  double order = 0;
  // The theme zone it belongs to; moves, additions and swaps stay inside it.
  int zone = 0;

  double Width() const;
  // The box the composer keeps free of other objects (the drawing's ink may spill a little).
  double Left() const { return x - Width() / 2; }
  double Right() const { return x + Width() / 2; }
  double Top() const { return y - size; }
  Box Bounds() const { return {Left(), Top(), Right(), y}; }
};

// A level's picture before it is drawn: a themed background and its objects.
struct Scene {
  int theme = 0;
  std::uint64_t backgroundSeed = 0;
  std::vector<SceneObject> objects;
};

}  // namespace levelgen
