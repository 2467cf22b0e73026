/*
 * Reads the manifest of each pack folder once, in the constructor, into one flat list that the
 * lookups then search in order. ReadManifest passes entries one at a time to ReadEntry, which
 * returns either a complete level or a problem text. Nothing on this path opens the level files:
 * their presence, size and digest are compared in Verify, which a caller has to run before using a
 * level. The pointers from Find and LevelsOfPack point into that list, so they last no longer than
 * the catalogue.
 */
#include "game/startup/LevelPackCatalogue.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Debug.h"
#include "engine/crypto/Digest.h"
#include "game/gameplay/file/LevelFile.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kManifestName = "manifest.json";

// A manifest comes with the download: its paths must stay inside their pack.
bool StaysInside(const std::string& path) {
  const fs::path p(path);
  if (path.empty() || p.is_absolute()) return false;
  // Normalising resolves inner steps first: "a/../b.png" becomes "b.png" and passes, while
  // "a/../../b.png" becomes "../b.png" and is refused.
  const std::string normal = p.lexically_normal().generic_string();
  return normal != ".." && normal.rfind("../", 0) != 0;
}

// Expects a JSON integer. Unsigned values are compared as unsigned, because one above the signed
// 64-bit range would wrap to a negative number in the second branch and could pass.
bool FitsInt(const nlohmann::json& number) {
  if (number.is_number_unsigned()) {
    return number.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
  }
  const auto value = number.get<std::int64_t>();
  return value >= INT_MIN && value <= INT_MAX;
}

// A size the manifest lists; one that is no whole number of bytes cannot match a file.
std::uintmax_t SizeOf(const nlohmann::json& entry) {
  const auto size = entry.find("size");
  if (size == entry.end() || !size->is_number_unsigned()) return 0;
  return size->get<std::uintmax_t>();
}

// Binary mode keeps the bytes as stored, since Verify compares their count and digest. An empty
// optional means the file did not open, which is not the same as an empty file.
std::optional<std::string> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

LevelPackCatalogue::LevelPackCatalogue(const fs::path& packsFolder) {
  // With an error code the iterator does not throw on a missing folder but starts at its end,
  // which leaves the list empty.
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
  // A manifest that did not open becomes empty text, which is no valid JSON, so it takes the same
  // discarded branch as a syntax error; the last argument turns parse exceptions off.
  const auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (json.is_discarded() || !json.is_object() || !json.contains("levels") ||
      !json["levels"].is_array()) {
    Debug::LogError("Level pack manifest " + file.string() + " cannot be read");
    return;
  }
  for (const auto& entry : json["levels"]) {
    std::string problem;
    auto level = ReadEntry(entry, packFolder, problem);
    if (!level) {
      Debug::LogError("Level pack manifest " + file.string() + " has a malformed level entry (" +
                      problem + "); the pack's other levels are kept");
      continue;
    }
    _levels.push_back(std::move(*level));
  }
}

std::optional<LevelPackCatalogue::PackLevel> LevelPackCatalogue::ReadEntry(
    const nlohmann::json& entry, const fs::path& packFolder, std::string& problem) {
  auto fail = [&](std::string why) {
    problem = std::move(why);
    return std::nullopt;
  };
  if (!entry.is_object()) return fail("not an object");
  const auto key = entry.find("key");
  if (key == entry.end() || !key->is_string() || key->get<std::string>().empty()) {
    return fail("no key");
  }
  PackLevel level;
  level.key = key->get<std::string>();
  level.folder = packFolder;
  const auto id = entry.find("id");
  if (id == entry.end() || !id->is_number_integer() || !FitsInt(*id)) {
    return fail(level.key + " has no whole-number id");
  }
  level.id = id->get<int>();
  // The game asks for a level by its key and plays the id; the two must name the same level.
  if (levelfile::LevelKey(level.id) != level.key) {
    return fail(level.key + " has the id " + std::to_string(level.id) + " of another level");
  }
  level.size = SizeOf(entry);
  const auto files = entry.find("files");
  if (files == entry.end() || !files->is_array()) return fail(level.key + " lists no files");
  // One bad file entry drops the whole level. An empty list passes here, but Verify then refuses
  // the level because its own JSON file is not listed.
  for (const auto& f : *files) {
    if (!f.is_object() || !f.contains("path") || !f["path"].is_string() ||
        !StaysInside(f["path"].get<std::string>()) || !f.contains("sha256") ||
        !f["sha256"].is_string()) {
      return fail(level.key + " lists a file without a path inside its pack or a digest");
    }
    level.files.push_back(
        {f["path"].get<std::string>(), SizeOf(f), f["sha256"].get<std::string>()});
  }
  return level;
}

const LevelPackCatalogue::PackLevel* LevelPackCatalogue::Find(const std::string& key) const {
  for (const auto& level : _levels) {
    if (level.key == key) return &level;
  }
  return nullptr;
}

// Paths are compared as written, so the argument must be spelled as the constructor found it: the
// packs folder joined with the pack's name.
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
  // Normalised so that "./x.json" in a manifest equals the "x.json" built below.
  for (const auto& file : level.files)
    listed.insert(fs::path(file.path).lexically_normal().generic_string());
  std::vector<std::string> used = {level.key + ".json"};
  std::error_code ec;
  // A level without a folder of its own adds nothing here, and just its JSON file has to be
  // listed.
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
    // The size comes first and spares hashing a file of the wrong length. The digests are compared
    // as text, so the manifest must write them in the form Sha256Hex returns.
    if (data->size() != file.size || Digest::Sha256Hex(*data) != file.sha256) {
      Debug::LogError(level.key + ": pack file " + path.string() + " does not match its manifest");
      return false;
    }
  }
  return true;
}
