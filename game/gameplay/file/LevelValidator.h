#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "game/gameplay/file/LevelFile.h"

namespace levelfile {

inline constexpr int kMinPairs = 6;
inline constexpr int kMaxPairs = 15;
// The smallest tap region and patch a finger can hit fairly at 100 % zoom.
inline constexpr int kMinRegionSize = 40;

// Checks a stored level against what the game relies on at play time: paired triggers with
// matching indices, regions inside the picture that a finger can hit, no two pairs on top of each
// other, a pair count the game knows, and picture files that exist with the sizes the level
// states. `assetFolder` is the level's picture folder (AssetFolder of its JSON file).
std::vector<std::string> ValidateLevel(const LevelFile& level, int levelId,
                                       const std::filesystem::path& assetFolder);

}  // namespace levelfile
