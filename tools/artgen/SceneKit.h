#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "tools/artgen/LevelArt.h"
#include "tools/artgen/Shapes.h"

// The pieces the meta areas are built from, in the pixels of the 1080 x 1920 area canvas. Far
// scenery is drawn flat with thin lines; what the player builds gets the full soft outline.
namespace artgen::scene {

inline constexpr double kWidth = 1080;
inline constexpr double kHeight = 1920;

Colour C(std::uint32_t hex);

// Fills a rectangle with a vertical gradient, no outline.
void FillGradient(cairo_t* cr, double x, double y, double w, double h, const Colour& top,
                  const Colour& bottom);
// Fills `shape` with a vertical gradient and draws a thin darker line around it.
void FlatShape(Pen& pen, const Shape& shape, const Colour& top, const Colour& bottom, double y0,
               double y1);
// A soft rolling line of hills, filled down to `fillTo`.
void Hills(cairo_t* cr, Random& rng, double base, double amplitude, const Colour& colour,
           double fillTo);
void Speckles(cairo_t* cr, Random& rng, int count, double x0, double x1, double y0, double y1,
              double r0, double r1, const Colour& colour);
void GrassTufts(cairo_t* cr, Random& rng, int count, double x0, double x1, double y0, double y1,
                const Colour& colour);

// The ground laid over the bare plot: its top edge a gentle wave at `top`, down to the bottom.
void GroundSheet(Pen& pen, Random& rng, double top, const Colour& near, const Colour& far);
// An irregular pale stone, for paths and pond rims.
void Stone(Pen& pen, double cx, double cy, double rx, double ry, const Colour& colour);
// A path of stones from (x0, y0) widening towards (x1, y1).
void StonePath(Pen& pen, Random& rng, double x0, double y0, double w0, double x1, double y1,
               double w1, const Colour& colour);

// Walls, roofs, doors and windows.
void Wall(Pen& pen, double x, double y, double w, double h, const Colour& colour);
// A roof from the eaves at `eaveY` (left to right) up to the ridge at `ridgeY`, with rows of
// scalloped tiles.
void GableRoof(Pen& pen, double left, double right, double eaveY, double ridgeY,
               const Colour& colour);
void Door(Pen& pen, double x, double y, double w, double h, const Colour& colour);
// A window; `lit` fills it with warm light, a shutter colour with alpha 0 leaves the shutters off.
void Window(Pen& pen, double x, double y, double w, double h, const Colour& frame, bool lit,
            const Colour& shutters);
void WindowBox(Pen& pen, Random& rng, double x, double y, double w, const Colour& box);

// Strings hung between two points, sagging by `sag` in the middle.
Point Sagging(const Point& a, const Point& b, double sag, double t);
void StringLights(Pen& pen, const Point& a, const Point& b, double sag, int bulbs);
void Bunting(Pen& pen, const Point& a, const Point& b, double sag, int flags);
void PicketFence(Pen& pen, double x0, double x1, double baseY, double height, const Colour& colour);
// A bird standing on its feet (the level birds fly): seagulls on the sign, pigeons on the square.
void StandingBird(Pen& pen, double x, double baseY, double height, const Colour& body,
                  const Colour& wing, bool facingLeft);
// A little flower: petals round a centre, on a short stem.
void Flower(Pen& pen, double x, double y, double size, const Colour& petals, const Colour& heart);

}  // namespace artgen::scene
