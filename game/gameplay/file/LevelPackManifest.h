#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace levelfile {

// One file of a pack level, as its pack's manifest lists it.
struct PackFile {
  std::string path;
  std::uintmax_t size = 0;
  std::string sha256;
};

struct PackLevel {
  std::string key;
  int id = 0;
  int position = 0;
  std::uintmax_t size = 0;
  std::vector<PackFile> files;
};

struct LevelPackManifestRead;

// The "manifest.json" of a level pack: every level by its key ("Level 0021") with each of its
// files' size and SHA-256, so that a level is used only once its files are known to be the
// published ones. The level generator writes it; the pack builder and the game read it.
struct LevelPackManifest {
  static constexpr const char* kFileName = "manifest.json";

  std::string name;
  std::vector<PackLevel> levels;

  const PackLevel* Find(const std::string& key) const;

  // A level entry that is malformed (no whole-number id, a key and id that do not name the same
  // level, a file path that leaves the pack) is left out, with its problem in `problems`, and the
  // pack's other levels are kept; a text that is no manifest at all gives none. `source` names the
  // file in the problems.
  static LevelPackManifestRead Parse(std::string_view text, const std::string& source);
  static LevelPackManifestRead Load(const std::filesystem::path& packFolder);
};

struct LevelPackManifestRead {
  std::vector<std::string> problems;
  // Empty `levels` and a problem when nothing could be read.
  LevelPackManifest manifest;
};

// Why the level's files in `packFolder` are not the ones its manifest lists (a missing file, a
// changed one, a file the manifest does not name); empty when they are.
std::string VerifyPackLevel(const std::filesystem::path& packFolder, const PackLevel& level);

}  // namespace levelfile
