/*
 * Describes a finished pack folder in a manifest, so the level files must be in place before
 * WritePackManifest runs. It lists the files of each level, measures and hashes them through
 * Sha256OfFile, and writes the JSON only after every level has succeeded.
 */
#include "tools/levelgen/PackManifest.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/crypto/Sha256Hasher.h"
#include "game/gameplay/file/LevelFile.h"

namespace levelgen {

namespace fs = std::filesystem;

std::optional<std::string> Sha256OfFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // The same digest the game checks a downloaded pack with.
  Sha256Hasher hasher;
  char buffer[1 << 16];
  // The last read usually falls short and fails, yet its bytes still count. A file of 70000 bytes
  // gives one block of 65536 and one of 4464.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    hasher.Update({buffer, static_cast<std::size_t>(in.gcount())});
  }
  if (in.bad()) return std::nullopt;
  return hasher.FinishHex();
}

std::string WritePackManifest(const fs::path& folder, const PackContents& contents) {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < contents.levelIds.size(); ++i) {
    const std::string key = levelfile::LevelKey(contents.levelIds[i]);
    // The level's own JSON file stays first; the sort below starts after it.
    std::vector<std::string> paths = {key + ".json"};
    // A folder that cannot be opened sets this code and gives an empty loop, so the test comes
    // after the loop.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder / key, ec)) {
      paths.push_back(key + "/" + entry.path().filename().string());
    }
    if (ec) return "cannot list " + (folder / key).string() + ": " + ec.message();
    // Directory order differs between file systems; the manifest must not.
    std::sort(paths.begin() + 1, paths.end());
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    std::uintmax_t total = 0;
    for (const std::string& path : paths) {
      const auto size = fs::file_size(folder / path, ec);
      const auto digest = Sha256OfFile(folder / path);
      if (ec || !digest) return "cannot read " + (folder / path).string();
      total += size;
      files.push_back({{"path", path}, {"size", size}, {"sha256", *digest}});
    }
    // Positions follow the order of levelIds: with firstPosition 21, the third level gets 23.
    levels.push_back({{"key", key},
                      {"id", contents.levelIds[i]},
                      {"position", contents.firstPosition + static_cast<int>(i)},
                      {"size", total},
                      {"files", std::move(files)}});
  }
  const nlohmann::ordered_json manifest = {{"name", contents.name}, {"levels", std::move(levels)}};
  std::ofstream out(folder / "manifest.json", std::ios::binary | std::ios::trunc);
  out << manifest.dump(2) << "\n";
  return out ? std::string() : "cannot write " + (folder / "manifest.json").string();
}

}  // namespace levelgen
