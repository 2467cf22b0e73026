#pragma once

#include <optional>
#include <vector>

#include "tools/artgen/Surface.h"

namespace artgen {

struct PackedSheet {
  int width = 0;
  int height = 0;
  // One box per input size, in input order.
  std::vector<PixelBox> boxes;
};

// Places rectangles on shelves, tallest first, `padding` pixels apart and from the edges, in the
// sheet of least area that fits; none when they do not fit in `maxSide` x `maxSide`.
std::optional<PackedSheet> PackOnShelves(const std::vector<PixelBox>& sizes, int padding,
                                         int maxSide);

}  // namespace artgen
