// packbuilder: turns the generated level packs into the content the server publishes.
//
//   packbuilder <packs folder> <output folder>
//
// Every pack folder with a "manifest.json" (written by levelgen) becomes one bundle,
// <output>/bundles/<pack>.bundle, holding the manifest and every file it lists, each checked
// against it first. <output>/catalogue.json lists the bundles with their sizes and SHA-256 and maps
// every level key of the manifests to its bundle, so the manifests stay the one source of what a
// pack holds.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/crypto/Digest.h"
#include "engine/res/AtomicFile.h"
#include "game/gameplay/file/LevelPackManifest.h"
#include "sdk/content/BundleArchive.h"
#include "sdk/content/Catalogue.h"

namespace {
namespace fs = std::filesystem;
using levelfile::LevelPackManifest;

std::string ReadWhole(const fs::path& file) { return AtomicFile::Read(file).value_or(""); }

bool WriteWhole(const fs::path& file, const std::string& data) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << data;
  return static_cast<bool>(out);
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "packbuilder: %s\n", message.c_str());
  return 1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: packbuilder <packs folder> <output folder>\n");
    return 2;
  }
  const fs::path packs = argv[1];
  const fs::path output = argv[2];
  std::error_code ec;
  std::vector<fs::path> folders;
  for (const auto& entry : fs::directory_iterator(packs, ec)) {
    if (fs::exists(entry.path() / LevelPackManifest::kFileName)) folders.push_back(entry.path());
  }
  if (ec || folders.empty()) return Fail("no level packs in " + packs.string());
  // Directory order differs between file systems; the catalogue must not.
  std::sort(folders.begin(), folders.end());
  // Old bundles go first, so a pack that was dropped is not served any more.
  fs::remove_all(output, ec);
  fs::create_directories(output / "bundles", ec);
  if (ec) return Fail("cannot prepare " + output.string());

  Content::Catalogue catalogue;
  for (const fs::path& folder : folders) {
    const auto read = LevelPackManifest::Load(folder);
    // The build publishes only packs it can read whole.
    if (!read.problems.empty()) return Fail(read.problems.front());
    const std::string name = folder.filename().string();
    std::vector<Content::BundleArchive::Source> files = {
        {LevelPackManifest::kFileName, ReadWhole(folder / LevelPackManifest::kFileName)}};
    for (const auto& level : read.manifest.levels) {
      if (const std::string problem = levelfile::VerifyPackLevel(folder, level); !problem.empty()) {
        return Fail(level.key + ": " + problem);
      }
      for (const auto& file : level.files)
        files.push_back({file.path, ReadWhole(folder / file.path)});
      catalogue.keys[level.key] = {name, level.key + ".json"};
    }
    const auto bundle = Content::BundleArchive::Write(files);
    if (!bundle.error.empty()) return Fail(name + ": " + bundle.error);
    const std::string file = "bundles/" + name + ".bundle";
    if (!WriteWhole(output / file, bundle.archive)) return Fail("cannot write " + file);
    catalogue.bundles.push_back(
        {name, file, bundle.archive.size(), Digest::Sha256Hex(bundle.archive)});
    std::printf("packbuilder: %s, %zu levels, %zu bytes\n", file.c_str(),
                read.manifest.levels.size(), bundle.archive.size());
  }
  const std::string text = catalogue.ToJson();
  // The game refuses a catalogue it cannot read whole; so does the build.
  if (const auto parse = Content::Catalogue::Parse(text); !parse.catalogue) {
    return Fail("the catalogue written is refused: " + parse.error);
  }
  if (!WriteWhole(output / "catalogue.json", text)) return Fail("cannot write catalogue.json");
  std::printf("packbuilder: catalogue of %zu bundles and %zu keys\n", catalogue.bundles.size(),
              catalogue.keys.size());
  return 0;
}
