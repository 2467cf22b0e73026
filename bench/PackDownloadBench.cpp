// A level pack from the content server on loopback into the cache: the download with its digest
// and the part file's flush, the first use that unpacks and checks it, and the game's frames while
// a pack arrives. Frame cost is the main thread's own CPU time, so the headless backend's wait for
// the network between frames is not counted as work.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "game/gameplay/GameController.h"
#include "game/persistence/DBManager.h"
#include "game/persistence/UserDBManager.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LevelTemplate.h"
#include "game/startup/AddressablesManager.h"
#include "sdk/content/ContentSystem.h"
#include "tools/content-server/ContentServer.h"

namespace {
namespace fs = std::filesystem;
using Content::ContentSystem;
using Content::Operation;
using Content::OperationStatus;

// A 60 per second frame has 1000 / 60, about 16.67 ms; a frame counts as over budget only when its
// CPU time is strictly above this.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

const fs::path kContent = fs::path(QUILLANE_GENERATED_DIR) / "content";

// CPU time used so far by the calling thread, in milliseconds: 2 s and 500000 ns give 2000.5. It
// stands still while the thread sleeps, and only the difference of two readings on one thread
// means anything.
double ThreadMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The function-local statics start the server on the first call, after it is constructed; later
// calls return the same one, so all the benchmarks share it.
ContentServer& Server() {
  static ContentServer server(kContent);
  static const bool started = server.Start();
  (void)started;
  return server;
}

// The folder is emptied before the harness is built, so a run finds nothing that an earlier run
// with the same label stored. Runs that must not disturb each other need different labels.
std::unique_ptr<Harness> FreshRun(const std::string& label) {
  Harness::Options options;
  options.dataFolder = fs::temp_directory_path() / ("quillane-bench-" + label);
  fs::remove_all(options.dataFolder);
  options.resourceRoots = {fs::path(QUILLANE_ASSETS_DIR) / "Resources",
                           fs::path(QUILLANE_GENERATED_DIR) / "Resources"};
  options.configuration = {
      {"content",
       {{"catalogueUrl", Server().Url("/catalogue.json")}, {"probeUrl", Server().Url("/")}}}};
  return std::make_unique<Harness>(options);
}

// True only when the operation finished within the step limit and succeeded; the status is read
// only once it is done.
bool Await(Harness& harness, const Operation& op) {
  return harness.StepUntil([&] { return op.IsDone(); }, 100000) &&
         op.Status() == OperationStatus::Succeeded;
}

void BM_PackDownloadAndVerification(benchmark::State& state) {
  const auto bytes = fs::file_size(kContent / "bundles" / "pack_0.bundle");
  for (auto _ : state) {
    state.PauseTiming();
    // Every iteration needs an empty data folder, or the pack would already be there from the one
    // before. The setup and the catalogue stay outside the timed part.
    auto harness = FreshRun("download");
    if (!Await(*harness, ContentSystem::InitializeAsync())) {
      state.SkipWithError("no catalogue");
      return;
    }
    state.ResumeTiming();
    if (!Await(*harness, ContentSystem::DownloadDependenciesAsync({"Level 0021"}))) {
      state.SkipWithError("the download failed");
      return;
    }
  }
  // Throughput counts the bundle file's size on disk once per iteration.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
// Wall-clock time is used because waiting for the network costs this thread little CPU time.
BENCHMARK(BM_PackDownloadAndVerification)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FirstUseUnpacksAndChecksThePack(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto harness = FreshRun("unpack");
    Await(*harness, ContentSystem::InitializeAsync());
    // The pack is fetched before the clock starts, which leaves only the load itself in the
    // measurement.
    Await(*harness, ContentSystem::DownloadDependenciesAsync({"Level 0021"}));
    state.ResumeTiming();
    // Keeps the compiler from treating the loaded result as unused.
    benchmark::DoNotOptimize(ContentSystem::LoadAsset("Level 0021"));
  }
}
BENCHMARK(BM_FirstUseUnpacksAndChecksThePack)->Unit(benchmark::kMillisecond);

// The real game scene with a level in play while the download service brings the first pack in,
// with its events, as the continue button runs it.
void BM_GameFramesDuringAPackDownload(benchmark::State& state) {
  // Samples from every iteration go into this one list, so the counters describe all downloads
  // together.
  std::vector<double> frames;
  for (auto _ : state) {
    state.PauseTiming();
    auto harness = FreshRun("frames");
    // An empty component, needed only as something to attach to an object and to start coroutines
    // on.
    struct Host : Component {};
    DBManager::Init(GameObject::Create("DB")->AddComponent<Host>());
    harness->StepUntil([] { return UserDBManager::WasInited(); }, 30);
    UserDBManager::user->Current().currentLevel = SafeInt(2);
    UserDBManager::user->Current().Save();
    LevelTemplate::Register();
    GameScene::Build();
    harness->StepUntil([] { return GameController::Instance()->Level() != nullptr; }, 10);
    // These untimed frames keep the work of a newly built scene out of the samples.
    harness->Step(30);
    // Changed only after the scene has its level, and not saved here, unlike level 2 above.
    UserDBManager::user->Current().currentLevel = SafeInt(21);
    bool ended = false;
    // Subscribed before the download starts, so an early end event is not missed. Declared after
    // the flag it captures by reference, the connection is destroyed before the flag.
    ScopedConnection end =
        AddressablesManager::Instance()->LoadEndEvent.Subscribe([&](bool) { ended = true; });
    state.ResumeTiming();
    GameObject::Create("Button")->AddComponent<Host>()->StartCoroutine(
        AddressablesManager::Instance()->LoadLevelsFromServer(true));
    for (int frame = 0; frame < 100000 && !ended; ++frame) {
      const double start = ThreadMs();
      harness->Step();
      // The difference is taken before push_back runs, so growing the vector is not part of this
      // sample.
      frames.push_back(ThreadMs() - start);
    }
  }
  // The percentile, the maximum and the over-budget count below all rely on ascending order.
  std::sort(frames.begin(), frames.end());
  if (frames.empty()) return;
  double sum = 0;
  for (double f : frames) sum += f;
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["mean_ms"] = sum / static_cast<double>(frames.size());
  // With 250 frames the index is 250 * 99 / 100 = 247, the 248th smallest; it stays below the size
  // for any non-empty list.
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
  state.counters["max_ms"] = frames.back();
  state.counters["over_16.67ms"] = static_cast<double>(
      frames.end() - std::upper_bound(frames.begin(), frames.end(), kFrameBudgetMs));
}
BENCHMARK(BM_GameFramesDuringAPackDownload)->Unit(benchmark::kMillisecond)->Iterations(10);
}  // namespace
