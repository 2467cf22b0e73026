#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace levelgen {

// One downloadable pack: a folder of levels in their built-in file form plus "manifest.json",
// which names each level by its key ("Level 0021") with every file's size and SHA-256, so a
// download can be verified before use.
struct PackContents {
  // The pack's folder name: "pack_0" for the first downloadable positions.
  std::string name;
  // Positions in the level order, 1-based, and the level id each plays.
  int firstPosition = 0;
  std::vector<int> levelIds;
};

// Lowercase hex SHA-256 of a file; none when it cannot be read.
std::optional<std::string> Sha256OfFile(const std::filesystem::path& file);

// Writes the manifest of the pack in `folder`; returns an error text, empty on success.
std::string WritePackManifest(const std::filesystem::path& folder, const PackContents& contents);

}  // namespace levelgen
