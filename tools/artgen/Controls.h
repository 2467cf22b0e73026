#pragma once

#include <vector>

#include "tools/artgen/LevelArt.h"
#include "tools/artgen/SpriteArt.h"

namespace artgen {

// How far the darker lower rim of a button shows under its face: the press pushes the face down
// onto it.
inline constexpr double kButtonLip = 12;

// A chunky casual button filling (x, y, w, h) including its lip: a shaded face with a glossy
// band over a darker rim. `radius` of w / 2 or more makes it round.
void ButtonBody(Pen& pen, double x, double y, double w, double h, double radius, const Colour& base,
                bool pressed);
// Where the face of such a button sits, so a pictogram can be centred on it.
double ButtonFaceCentreY(double y, double h, bool pressed);

// Buttons (wide, round, close, back; each with its pressed face), switches, the progress bar and
// the loading spinner.
std::vector<SpriteArt> ControlSprites();

}  // namespace artgen
