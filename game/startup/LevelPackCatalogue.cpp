#include "game/startup/LevelPackCatalogue.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/crypto/Digest.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kManifestName = "manifest.json";

// A manifest comes with the download: its paths must stay inside their pack.
bool StaysInside(const std::string& path) {
  const fs::path p(path);
  if (path.empty() || p.is_absolute()) return false;
  const std::string normal = p.lexically_normal().generic_string();
  return normal != ".." && normal.rfind("../", 0) != 0;
}

std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

LevelPackCatalogue::LevelPackCatalogue(const fs::path& packsFolder) {
  std::error_code ec;
  std::vector<fs::path> packs;
  for (const auto& entry : fs::directory_iterator(packsFolder, ec)) {
    if (entry.is_directory(ec) && fs::exists(entry.path() / kManifestName, ec)) {
      packs.push_back(entry.path());
    }
  }
  // Directory order differs between file systems; the first pack naming a key must not.
  std::sort(packs.begin(), packs.end());
  for (const auto& pack : packs) ReadManifest(pack);
}

void LevelPackCatalogue::ReadManifest(const fs::path& packFolder) {
  const fs::path file = packFolder / kManifestName;
  const auto text = ReadFile(file);
  const auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("levels") ||
      !json["levels"].is_array()) {
    Debug::LogError("Level pack manifest " + file.string() + " cannot be read");
    return;
  }
  for (const auto& entry : json["levels"]) {
    PackLevel level;
    level.folder = packFolder;
    bool sound = entry.is_object() && entry.value("key", "").size() > 0 &&
                 entry.contains("files") && entry["files"].is_array();
    if (sound) {
      level.key = entry["key"].get<std::string>();
      level.id = entry.value("id", 0);
      level.size = entry.value("size", std::uintmax_t{0});
      for (const auto& f : entry["files"]) {
        if (!f.is_object() || !f.contains("path") || !f["path"].is_string() ||
            !StaysInside(f["path"].get<std::string>()) || !f.contains("sha256") ||
            !f["sha256"].is_string()) {
          sound = false;
          break;
        }
        level.files.push_back({f["path"].get<std::string>(), f.value("size", std::uintmax_t{0}),
                               f["sha256"].get<std::string>()});
      }
    }
    if (!sound) {
      Debug::LogError("Level pack manifest " + file.string() + " has a malformed level entry");
      continue;
    }
    _levels.push_back(std::move(level));
  }
}

const LevelPackCatalogue::PackLevel* LevelPackCatalogue::Find(const std::string& key) const {
  for (const auto& level : _levels) {
    if (level.key == key) return &level;
  }
  return nullptr;
}

std::vector<const LevelPackCatalogue::PackLevel*> LevelPackCatalogue::LevelsOfPack(
    const fs::path& packFolder) const {
  std::vector<const PackLevel*> levels;
  for (const auto& level : _levels) {
    if (level.folder == packFolder) levels.push_back(&level);
  }
  return levels;
}

bool LevelPackCatalogue::Verify(const PackLevel& level) {
  // Whatever the level can name lies in its file or its folder, so all of that must be listed.
  std::set<std::string> listed;
  for (const auto& file : level.files)
    listed.insert(fs::path(file.path).lexically_normal().generic_string());
  std::vector<std::string> used = {level.key + ".json"};
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(level.folder / level.key, ec)) {
    used.push_back(level.key + "/" + entry.path().filename().string());
  }
  for (const auto& path : used) {
    if (!listed.count(path)) {
      Debug::LogError(level.key + ": " + path + " is not listed in its pack's manifest");
      return false;
    }
  }
  for (const auto& file : level.files) {
    const fs::path path = level.folder / file.path;
    const auto data = ReadFile(path);
    if (!data) {
      Debug::LogError(level.key + ": pack file " + path.string() + " is missing");
      return false;
    }
    if (data->size() != file.size || Digest::Sha256Hex(*data) != file.sha256) {
      Debug::LogError(level.key + ": pack file " + path.string() + " does not match its manifest");
      return false;
    }
  }
  return true;
}
