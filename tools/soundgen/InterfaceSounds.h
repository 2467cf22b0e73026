#pragma once
#include <vector>

#include "tools/soundgen/Clip.h"

namespace soundgen {
// The interface and reward effects: buttons, switches, found and missed differences, the win and
// loss phrases, star and hint flights, the chest, fireworks and sparkles. Clip names are the sound
// type's name and a variant number ("FindDifference_2").
std::vector<Clip> InterfaceSounds();
}  // namespace soundgen
