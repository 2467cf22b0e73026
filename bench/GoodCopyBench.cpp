// The cost of refreshing the good copy of the user database after a won level, against the saves
// that the win itself makes (the level's result, the completed count, the next position), on a
// profile of a player well into the game: 60 levels played, every meta layer of an area bought.
// "level_saves_us" and "good_copy_us" are per win; "ratio" is the copy over the saves.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "game/foundation/GameSettings.h"
#include "game/persistence/DBManager.h"
#include "game/persistence/UserDBManager.h"

namespace {
using Clock = std::chrono::steady_clock;

struct PlayedProfile {
  PlayedProfile() : harness(Options()) {
    DBManager::Init(GameObject::Create("loader")->AddComponent<Component>());
    harness.StepUntil([] { return UserDBManager::WasInited(); }, 100);
    for (int level = 1; level <= 60; ++level) {
      UserDBManager::userLevelData->SaveLevelData(
          level, {.time = 42.5f, .spentLifes = 1, .hints = 1, .errors = 2, .progress = 1});
    }
    for (int layer = 0; layer < 12; ++layer) UserDBManager::userMetaData->SaveMetaData(layer, true);
  }
  static Harness::Options Options() {
    Harness::Options options;
    options.dataFolder = std::filesystem::temp_directory_path() /
                         ("quillane-bench-goodcopy-" + std::to_string(getpid()));
    std::filesystem::remove_all(options.dataFolder);
    options.resourceRoots = {std::filesystem::path(QUILLANE_ASSETS_DIR) / "Resources"};
    return options;
  }
  ~PlayedProfile() { std::filesystem::remove_all(harness.dataFolder()); }
  Harness harness;
};

// A win's saves as the game controller makes them: the result, which also raises the completed
// count, then the next position.
void SaveAWin(int n) {
  UserDBManager::userLevelData->SaveLevelData(
      1 + n % 60, {.time = static_cast<float>(n % 90), .spentLifes = 1, .progress = 1});
  UserRecord& user = UserDBManager::user->Current();
  user.levelCompleteCount = SafeInt(user.levelCompleteCount.GetValue() + 1);
  user.currentLevel = SafeInt(user.currentLevel.GetValue() + 1);
  user.Save();
}

void BM_GoodCopyAfterAWin(benchmark::State& state) {
  PlayedProfile profile;
  Clock::duration saves{}, copies{};
  int64_t wins = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    SaveAWin(static_cast<int>(wins));
    const auto t1 = Clock::now();
    UserDBManager::KeepGoodCopy();
    const auto t2 = Clock::now();
    saves += t1 - t0;
    copies += t2 - t1;
    ++wins;
    state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
  }
  const double saveSeconds = std::chrono::duration<double>(saves).count();
  const double copySeconds = std::chrono::duration<double>(copies).count();
  state.counters["level_saves_us"] = saveSeconds * 1e6 / static_cast<double>(wins);
  state.counters["good_copy_us"] = copySeconds * 1e6 / static_cast<double>(wins);
  state.counters["ratio"] = copySeconds / saveSeconds;
  state.counters["file_kb"] = static_cast<double>(std::filesystem::file_size(
                                  profile.harness.dataFolder() / "user.db.good")) /
                              1024.0;
}
BENCHMARK(BM_GoodCopyAfterAWin)->UseManualTime()->Unit(benchmark::kMicrosecond);
}  // namespace
