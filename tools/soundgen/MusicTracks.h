#pragma once
#include <vector>

#include "tools/soundgen/Clip.h"

namespace soundgen {
// The two background loops: "Music_Menu" (warm, a little brighter) and "Music_Level" (calmer and
// sparser, to keep the player company while searching).
std::vector<Clip> MusicTracks();
}  // namespace soundgen
