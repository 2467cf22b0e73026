/*
 * Reads a pack's manifest into level entries and checks a level's files on disk against its entry.
 * Load passes the file's text to Parse, which keeps each well-formed entry and turns each
 * malformed one into a problem text. VerifyPackLevel then takes one entry and works in both
 * directions: what lies on disk for the level must be listed, and what is listed must exist with
 * the stated size and digest.
 */
#include "game/gameplay/file/LevelPackManifest.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/crypto/Digest.h"
#include "engine/res/AtomicFile.h"
#include "engine/res/JsonText.h"
#include "game/gameplay/file/LevelFile.h"

namespace levelfile {
namespace {
namespace fs = std::filesystem;

// A manifest comes with a download: its paths must stay inside their pack.
bool StaysInside(const std::string& path) {
  const fs::path p(path);
  if (path.empty() || p.is_absolute()) return false;
  // Normalising folds inner steps first: "a/../b" becomes "b" and passes, while "a/../../b"
  // becomes "../b" and is refused.
  const std::string normal = p.lexically_normal().generic_string();
  // Searching backwards from position 0 tests the prefix only, so a plain name such as "..a" still
  // passes.
  return normal != ".." && normal.rfind("../", 0) != 0;
}

bool FitsInt(const nlohmann::json& number) {
  // Unsigned numbers go first, because one beyond the signed 64-bit range would wrap when read as
  // signed and could seem to fit.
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

// The level an entry describes; empty, with the problem, when the entry is malformed.
std::optional<PackLevel> ReadEntry(const nlohmann::json& entry, std::string& problem) {
  // Stores the reason and yields the empty result, so each check can fail in one return.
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
  const auto id = entry.find("id");
  // The range test comes before the conversion below, so an oversized id is refused instead of
  // being cut to another number.
  if (id == entry.end() || !id->is_number_integer() || !FitsInt(*id)) {
    return fail(level.key + " has no whole-number id");
  }
  level.id = id->get<int>();
  // The game asks for a level by its key and plays the id; the two must name the same level.
  if (LevelKey(level.id) != level.key) {
    return fail(level.key + " has the id " + std::to_string(level.id) + " of another level");
  }
  const auto position = entry.find("position");
  // The position is optional: a missing or unusable one keeps PackLevel's default and does not
  // reject the entry.
  if (position != entry.end() && position->is_number_integer() && FitsInt(*position)) {
    level.position = position->get<int>();
  }
  level.size = SizeOf(entry);
  const auto files = entry.find("files");
  if (files == entry.end() || !files->is_array()) return fail(level.key + " lists no files");
  for (const auto& f : *files) {
    // The order matters: each value is looked up only after contains has found its key. One bad
    // file rejects the whole level, since a partial list could not vouch for it.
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
}  // namespace

// With duplicate keys the first entry wins. The pointer leads into levels and holds only until
// that list changes.
const PackLevel* LevelPackManifest::Find(const std::string& key) const {
  for (const auto& level : levels) {
    if (level.key == key) return &level;
  }
  return nullptr;
}

LevelPackManifestRead LevelPackManifest::Parse(std::string_view text, const std::string& source) {
  LevelPackManifestRead read;
  nlohmann::json json;
  if (!JsonText::Parse(text, json) || !json.is_object() || !json.contains("levels") ||
      !json["levels"].is_array()) {
    // Without a usable levels array there is nothing to keep, so the result is one problem and an
    // empty manifest.
    read.problems.push_back("Level pack manifest " + source + " cannot be read");
    return read;
  }
  if (json.contains("name") && json["name"].is_string()) read.manifest.name = json["name"];
  for (const auto& entry : json["levels"]) {
    std::string problem;
    if (auto level = ReadEntry(entry, problem)) {
      read.manifest.levels.push_back(std::move(*level));
    } else {
      read.problems.push_back("Level pack manifest " + source + " has a malformed level entry (" +
                              problem + "); the pack's other levels are kept");
    }
  }
  return read;
}

LevelPackManifestRead LevelPackManifest::Load(const fs::path& packFolder) {
  const fs::path file = packFolder / kFileName;
  const auto text = AtomicFile::Read(file);
  if (!text) return {{"Level pack manifest " + file.string() + " cannot be read"}, {}};
  return Parse(*text, file.string());
}

std::string VerifyPackLevel(const fs::path& packFolder, const PackLevel& level) {
  // Whatever the level can name lies in its file or its folder, so all of that must be listed.
  std::set<std::string> listed;
  for (const auto& file : level.files) {
    // Brought to the same form as the paths built below, so a listed "Level 0007/./a.png" matches
    // "Level 0007/a.png".
    listed.insert(fs::path(file.path).lexically_normal().generic_string());
  }
  std::vector<std::string> used = {level.key + ".json"};
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty range instead of an
  // exception, so a level without a folder needs only its JSON file listed.
  for (const auto& entry : fs::directory_iterator(packFolder / level.key, ec)) {
    used.push_back(level.key + "/" + entry.path().filename().string());
  }
  for (const auto& path : used) {
    if (!listed.count(path)) return path + " is not listed in its pack's manifest";
  }
  for (const auto& file : level.files) {
    const fs::path path = packFolder / file.path;
    const auto data = AtomicFile::Read(path);
    if (!data) return "pack file " + path.string() + " is missing";
    // The size goes first, so a file of the wrong length is refused without hashing. The digests
    // are compared as text, so the manifest must use the same letter case as Sha256Hex.
    if (data->size() != file.size || Digest::Sha256Hex(*data) != file.sha256) {
      return "pack file " + path.string() + " does not match its manifest";
    }
  }
  // Empty text means that the level matches its entry.
  return "";
}

}  // namespace levelfile
