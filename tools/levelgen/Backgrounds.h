#pragma once

#include <cairo.h>

#include "tools/levelgen/Random.h"

namespace levelgen {

// The themed backdrops behind a level's objects. They are never edited, so they may hold fine
// detail; each draws the whole 1080x810 picture from its own random stream.
using BackgroundPainter = void (*)(cairo_t*, Random&);

namespace backgrounds {
void Garden(cairo_t* cr, Random& rng);
void Kitchen(cairo_t* cr, Random& rng);
void Beach(cairo_t* cr, Random& rng);
void Street(cairo_t* cr, Random& rng);
void Forest(cairo_t* cr, Random& rng);
void Underwater(cairo_t* cr, Random& rng);
void Farm(cairo_t* cr, Random& rng);
void Winter(cairo_t* cr, Random& rng);
void Space(cairo_t* cr, Random& rng);
void Market(cairo_t* cr, Random& rng);
void Playroom(cairo_t* cr, Random& rng);
void Pond(cairo_t* cr, Random& rng);
}  // namespace backgrounds

}  // namespace levelgen
