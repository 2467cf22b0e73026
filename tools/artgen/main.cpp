// artgen draws all of the game's interface art and the meta areas' pictures at build time, so no
// picture lives in git: artgen <generated folder> <assets/meta/areas.json>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "tools/artgen/AreaRenderer.h"
#include "tools/artgen/AreaSource.h"
#include "tools/artgen/Atlas.h"
#include "tools/artgen/Atlases.h"

namespace fs = std::filesystem;

namespace {

using Job = std::function<bool()>;

// Every job draws into its own surfaces, so they run side by side without locks.
bool RunAll(const std::vector<Job>& jobs) {
  std::vector<char> done(jobs.size(), 0);
  std::vector<std::thread> workers;
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    workers.emplace_back([&jobs, &done, i] { done[i] = jobs[i]() ? 1 : 0; });
  }
  for (std::thread& worker : workers) worker.join();
  bool ok = true;
  for (char d : done) ok = ok && d != 0;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: artgen <generated folder> <areas.json>\n";
    return 2;
  }
  const fs::path generated = argv[1];
  const fs::path atlasFolder = generated / "Resources" / "Atlases";
  std::error_code error;
  fs::create_directories(atlasFolder, error);
  if (error) {
    std::cerr << "artgen: cannot create " << atlasFolder << ": " << error.message() << "\n";
    return 1;
  }
  std::vector<Job> jobs;
  for (artgen::AtlasArt& atlas : artgen::Atlases()) {
    jobs.push_back([atlas = std::move(atlas), atlasFolder] {
      return artgen::WriteAtlas(atlas.name, atlas.sprites, atlasFolder);
    });
  }
  // A broken area description stops the areas, not the atlases.
  const auto areas = artgen::LoadAreaCatalogue(argv[2]);
  if (areas) {
    for (const artgen::AreaSource& area : areas->areas) {
      const fs::path folder =
          generated / "Resources" / "Meta" / ("Area" + std::to_string(area.index));
      jobs.push_back([&area, &areas, folder] {
        return artgen::RenderArea(area, areas->width, areas->height, folder);
      });
    }
  }
  const bool drawn = RunAll(jobs);
  return drawn && areas ? 0 : 1;
}
