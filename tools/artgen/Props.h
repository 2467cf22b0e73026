#pragma once

#include <cairo.h>

#include <cstdint>
#include <string_view>

namespace artgen {

struct PropLook {
  std::uint32_t main = 0;
  std::uint32_t accent = 0;
  int variant = 0;
  bool mirrored = false;
};

// Draws one of the level pictures' object kinds ("cat", "bench", "tulip", ...) with its bottom
// centre at (x, baseY), `height` pixels tall, so the meta areas are furnished with the very things
// the player hunts for in the levels. An unknown kind is logged and skipped.
void Prop(cairo_t* cr, std::string_view kind, double x, double baseY, double height,
          const PropLook& look);

}  // namespace artgen
