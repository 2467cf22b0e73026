#pragma once
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// The level packs in a folder: each pack a folder of levels in their built-in file form, with a
// "manifest.json" that names every level by its key and lists each of its files with size and
// SHA-256, so that a level is used only once its files are known to be the published ones.
class LevelPackCatalogue {
 public:
  struct PackFile {
    std::string path;
    std::uintmax_t size = 0;
    std::string sha256;
  };
  struct PackLevel {
    std::string key;
    int id = 0;
    std::filesystem::path folder;
    std::uintmax_t size = 0;
    std::vector<PackFile> files;

    std::filesystem::path JsonFile() const { return folder / (key + ".json"); }
  };

  // Reads every pack's manifest; a missing folder is an empty catalogue, a malformed manifest is
  // logged and skipped, and so is a malformed level entry (a key and id that do not name the same
  // level among them), while the rest of its pack is kept.
  explicit LevelPackCatalogue(const std::filesystem::path& packsFolder);

  // The level with that key, or null.
  const PackLevel* Find(const std::string& key) const;
  // Every level of the pack in that folder.
  std::vector<const PackLevel*> LevelsOfPack(const std::filesystem::path& packFolder) const;
  // Every file of the level is there with its listed size and digest; the first that is not is
  // logged.
  static bool Verify(const PackLevel& level);

 private:
  void ReadManifest(const std::filesystem::path& packFolder);
  // The level an entry describes; empty, with the problem, when the entry is malformed.
  static std::optional<PackLevel> ReadEntry(const nlohmann::json& entry,
                                            const std::filesystem::path& packFolder,
                                            std::string& problem);

  std::vector<PackLevel> _levels;
};
