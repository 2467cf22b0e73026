// levelgen: draws every level of assets/levels/levels.json at build time.
//
//   levelgen <levels.json> <output folder> [--jobs N]
//
// Writes the built-in levels to <output>/Resources/Levels/ and the later ones, in packs of
// levelsInPack positions of the level order, to <output>/packs/pack_<k>/ with a manifest each.
// A random replay after the last level loads any position from downloaded content, so the
// built-in levels are published as well, in <output>/packs/builtin/.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "game/gameplay/file/LevelFile.h"
#include "tools/levelgen/LevelBuilder.h"
#include "tools/levelgen/LevelSources.h"
#include "tools/levelgen/PackManifest.h"

namespace levelgen {
namespace {

namespace fs = std::filesystem;

// One level to build. The spec is borrowed from the loaded sources, and the report is filled in by
// the worker that takes the job.
struct Job {
  const LevelSpec* spec;
  fs::path folder;
  LevelReport report;
};

std::string PackFolderName(int pack) { return "pack_" + std::to_string(pack); }

constexpr const char* kBuiltInPack = "builtin";

// Old outputs go first, so a level that lost a patch does not keep its stale file.
bool ClearOutputs(const fs::path& levels, const fs::path& packs) {
  std::error_code ec;
  fs::remove_all(levels, ec);
  // A first run has no packs folder to list, which sets ec; that is no failure, so ec is cleared
  // below. Entries with other names are left in place.
  for (const auto& entry : fs::directory_iterator(packs, ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("pack_", 0) == 0 || name == kBuiltInPack) fs::remove_all(entry.path(), ec);
  }
  ec.clear();
  fs::create_directories(levels, ec);
  fs::create_directories(packs, ec);
  return !ec;
}

// Workers take the next index from a shared counter, so each job runs once and a slow level does
// not hold up the rest. Each worker writes just the report of its own job and the vector keeps its
// size meanwhile, so no lock is needed here. With zero threads no job would run.
void RunJobs(std::vector<Job>& jobs, unsigned threads) {
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < jobs.size(); i = next++) {
        jobs[i].report = BuildLevel(*jobs[i].spec, jobs[i].folder);
      }
    });
  }
  // After the joins the caller can read the reports without further synchronisation.
  for (std::thread& worker : workers) worker.join();
}

// Copies each level's JSON file and the folder of the same key, stopping at the first error. An
// existing JSON file counts as an error, so the target must have been cleared beforehand.
bool CopyLevels(const fs::path& from, const fs::path& to, const std::vector<int>& ids) {
  std::error_code ec;
  fs::create_directories(to, ec);
  for (int id : ids) {
    const std::string key = levelfile::LevelKey(id);
    fs::copy_file(from / (key + ".json"), to / (key + ".json"), ec);
    // Skipped after a failed copy, since a success here would reset ec and hide it.
    if (!ec) fs::copy(from / key, to / key, fs::copy_options::recursive, ec);
    if (ec) return false;
  }
  return true;
}

std::string Describe(const LevelReport& report) {
  std::string text = std::to_string(report.objects) + " objects,";
  for (Edit edit : report.edits) text += std::string(" ") + EditName(edit);
  return text;
}

}  // namespace

int Main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: levelgen <levels.json> <output folder> [--jobs N]\n");
    return 2;
  }
  // hardware_concurrency may return 0 when the count is unknown.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  // Options are read in pairs; an unknown name is ignored along with its value, and a count that
  // is not a number becomes 1.
  for (int i = 3; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--jobs")
      threads = static_cast<unsigned>(std::max(1, std::atoi(argv[i + 1])));
  }
  const LevelSourcesLoad load = LoadLevelSources(argv[1]);
  if (!load.sources) {
    std::fprintf(stderr, "levelgen: %s\n", load.error.c_str());
    return 1;
  }
  const LevelSources& sources = *load.sources;
  const fs::path output = argv[2];
  const fs::path levels = output / "Resources" / "Levels";
  const fs::path packs = output / "packs";
  // Clearing waits until the sources have loaded, so an unreadable levels file leaves the previous
  // outputs in place.
  if (!ClearOutputs(levels, packs)) {
    std::fprintf(stderr, "levelgen: cannot prepare %s\n", output.string().c_str());
    return 1;
  }
  std::vector<Job> jobs;
  PackContents builtIn{kBuiltInPack, 1, {}};
  std::vector<PackContents> packContents;
  for (std::size_t i = 0; i < sources.order.size(); ++i) {
    const int position = static_cast<int>(i) + 1;
    const int id = sources.order[i];
    if (position <= sources.builtInLevels) {
      builtIn.levelIds.push_back(id);
      jobs.push_back({sources.Find(id), levels, {}});
      continue;
    }
    // With 20 built-in levels and 10 per pack, positions 21 to 30 give pack 0 and position 31
    // gives pack 1.
    const int pack = (position - sources.builtInLevels - 1) / sources.levelsInPack;
    // Positions rise one by one, so a pack index equal to the size means a new pack begins, and
    // back() is the current pack afterwards.
    if (pack == static_cast<int>(packContents.size())) {
      packContents.push_back({PackFolderName(pack), position, {}});
    }
    packContents.back().levelIds.push_back(id);
    jobs.push_back({sources.Find(id), packs / PackFolderName(pack), {}});
  }
  RunJobs(jobs, threads);
  int failures = 0;
  // Jobs are reported in level order, whatever order the threads finished in, and all failures are
  // listed before the run stops.
  for (const Job& job : jobs) {
    const std::string key = levelfile::LevelKey(job.spec->id);
    if (job.report.error.empty()) {
      std::printf("%s (%s): %s\n", key.c_str(), job.spec->theme.c_str(),
                  Describe(job.report).c_str());
    } else {
      std::fprintf(stderr, "levelgen: %s: %s\n", key.c_str(), job.report.error.c_str());
      ++failures;
    }
  }
  if (failures > 0) return 1;
  // The built-in levels are copied rather than built twice, so this has to follow RunJobs.
  if (!CopyLevels(levels, packs / kBuiltInPack, builtIn.levelIds)) {
    std::fprintf(stderr, "levelgen: cannot copy the built-in levels to %s\n",
                 (packs / kBuiltInPack).string().c_str());
    return 1;
  }
  // Added only now, because the loop above uses the size of packContents as the index of the next
  // pack.
  packContents.push_back(builtIn);
  for (const PackContents& contents : packContents) {
    const std::string problem = WritePackManifest(packs / contents.name, contents);
    if (!problem.empty()) {
      std::fprintf(stderr, "levelgen: %s\n", problem.c_str());
      return 1;
    }
  }
  // The built-in pack is left out of the printed pack count.
  std::printf("levelgen: %zu levels, %zu packs\n", jobs.size(), packContents.size() - 1);
  return 0;
}

}  // namespace levelgen

int main(int argc, char** argv) { return levelgen::Main(argc, argv); }
