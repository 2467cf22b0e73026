#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/artgen/SpriteArt.h"

namespace artgen {

// Draws every sprite, packs them into one sheet and writes `<name>.png` and `<name>.json` into
// `folder`. Returns false (after logging why) when the sheet cannot be made.
bool WriteAtlas(const std::string& name, const std::vector<SpriteArt>& sprites,
                const std::filesystem::path& folder);

}  // namespace artgen
