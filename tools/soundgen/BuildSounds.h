#pragma once
#include <vector>

#include "tools/soundgen/Clip.h"

namespace soundgen {
// The sounds of area layers being built, one family per kind of thing built (hammering, cloth,
// flowers, a cat, lights, plates, a book, furniture, a car, a bicycle bell, a tree, a rope...).
// Clip names are the sound type's name and a variant number ("HummerSound_1").
std::vector<Clip> BuildSounds();
}  // namespace soundgen
