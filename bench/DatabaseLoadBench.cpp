// The start-up load of a profile with 500 level records: the whole sequence from DBManager::Init
// to WasInited (eleven frames, with the integrity checks and the good copy), and the heaviest
// single frame of it, the load of the level table.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "game/persistence/DBManager.h"
#include "game/persistence/UserDBManager.h"

namespace {
constexpr int kLevels = 500;

Harness::Options RunOptions() {
  Harness::Options options;
  options.dataFolder =
      std::filesystem::temp_directory_path() / ("quillane-bench-load-" + std::to_string(getpid()));
  options.resourceRoots = {std::filesystem::path(QUILLANE_ASSETS_DIR) / "Resources"};
  return options;
}

// One run of the game: start-up loads the database.
std::unique_ptr<Harness> StartRun() {
  auto harness = std::make_unique<Harness>(RunOptions());
  DBManager::Init(GameObject::Create("loader")->AddComponent<Component>());
  harness->StepUntil([] { return UserDBManager::WasInited(); }, 100);
  return harness;
}

void MakeProfile() {
  std::filesystem::remove_all(RunOptions().dataFolder);
  auto harness = StartRun();
  for (int level = 1; level <= kLevels; ++level) {
    UserDBManager::userLevelData->SaveLevelData(
        level, {.time = 20.5f + level, .spentLifes = 1, .hints = 2, .errors = 1, .progress = 1});
  }
}

void BM_StartUpLoad(benchmark::State& state) {
  MakeProfile();
  for (auto _ : state) {
    auto harness = StartRun();
    benchmark::DoNotOptimize(UserDBManager::userLevelData->Count());
  }
  state.counters["levels"] = kLevels;
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond);

void BM_LevelTableLoad(benchmark::State& state) {
  MakeProfile();
  auto harness = StartRun();
  for (auto _ : state) {
    auto table = WriteableDBTable2::Load<UserLevelDataTable>(
        *UserDBManager::database, [] { return *UserDBManager::userDevice->Current().deviceId; },
        *UserDBManager::user);
    benchmark::DoNotOptimize(table->Count());
  }
  state.counters["levels"] = kLevels;
}
BENCHMARK(BM_LevelTableLoad)->Unit(benchmark::kMillisecond);
}  // namespace
