/*
 * Looks up an object kind by name in the level catalogue and has it draw itself through a pen
 * placed and sized for the caller.
 */
#include "tools/artgen/Props.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "tools/artgen/LevelArt.h"
#include "tools/levelgen/ObjectCatalogue.h"

namespace artgen {

void Prop(cairo_t* cr, std::string_view kind, double x, double baseY, double height,
          const PropLook& look) {
  const levelgen::ObjectCatalogue& catalogue = levelgen::ObjectCatalogue::Instance();
  const int id = catalogue.Find(kind);
  if (id < 0) {
    std::cerr << "artgen: no object kind \"" << kind << "\" to draw\n";
    return;
  }
  // The same outline rule as the level pictures: soft at every size.
  const double outline = std::clamp(height / 36.0, 2.0, 3.5);
  // Drops any path the caller left open, which would otherwise merge with the prop's first shape;
  // the call after drawing likewise leaves none behind.
  cairo_new_path(cr);
  Pen pen(cr, x, baseY, height, look.mirrored, outline);
  catalogue.Kind(id).draw(pen, {Colour::Hex(look.main), Colour::Hex(look.accent), look.variant});
  cairo_new_path(cr);
}

}  // namespace artgen
