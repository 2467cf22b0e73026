// The cost of saving one changed field of the user record, against the bare SQLite statements of
// the same transaction on the same file and connection (prepared once, values bound). The time
// shown is that of a block of 64 saves; "store_us" and "bare_us" are per save, and "ratio" is
// the store's time over the bare time, whose goal is at most 1.5.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/crypto/Digest.h"
#include "engine/harness/Harness.h"
#include "game/persistence/DBManager.h"
#include "game/persistence/UserDBManager.h"

namespace {
using Clock = std::chrono::steady_clock;

// A loaded user database in a data folder of its own, as start-up leaves it.
struct LoadedProfile {
  LoadedProfile() : harness(Options()) {
    DBManager::Init(GameObject::Create("loader")->AddComponent<Component>());
    harness.StepUntil([] { return UserDBManager::WasInited(); }, 100);
  }
  static Harness::Options Options() {
    Harness::Options options;
    options.dataFolder = std::filesystem::temp_directory_path() /
                         ("quillane-bench-save-" + std::to_string(getpid()));
    std::filesystem::remove_all(options.dataFolder);
    options.resourceRoots = {std::filesystem::path(QUILLANE_ASSETS_DIR) / "Resources"};
    return options;
  }
  Harness harness;
};

// BEGIN, one UPDATE per row, COMMIT: prepared once, the texts bound, on the store's connection.
class BareTransaction {
 public:
  BareTransaction(sqlite3* db, int rows) : db_(db) {
    begin_ = Prepare("BEGIN;");
    commit_ = Prepare("COMMIT;");
    update_ = Prepare("UPDATE OR IGNORE User SET value = ? WHERE id = ? AND field = ?;");
    rows_ = rows;
  }
  ~BareTransaction() {
    for (sqlite3_stmt* s : {begin_, commit_, update_}) sqlite3_finalize(s);
  }
  void Run(const std::vector<std::pair<std::string, std::string>>& fieldTexts) {
    Step(begin_);
    for (int i = 0; i < rows_; ++i) {
      const auto& [field, text] = fieldTexts[i];
      sqlite3_bind_text(update_, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(update_, 2, 2);
      sqlite3_bind_text(update_, 3, field.data(), static_cast<int>(field.size()), SQLITE_TRANSIENT);
      Step(update_);
    }
    Step(commit_);
  }

 private:
  sqlite3_stmt* Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
    return statement;
  }
  static void Step(sqlite3_stmt* statement) {
    sqlite3_step(statement);
    sqlite3_reset(statement);
  }
  sqlite3* db_;
  sqlite3_stmt *begin_, *commit_, *update_;
  int rows_;
};

// Saves the user record with one field changed, and runs the bare transaction of the same rows
// on record 2 of the same table, in alternating blocks, so that both see the same file state and
// what a transaction pays for the one before it is shared out evenly. Both write alternating
// values, so every statement changes its row.
template <class Change>
void SaveVersusBare(benchmark::State& state, const std::vector<std::string>& fields,
                    Change change) {
  constexpr int kBlock = 64;
  LoadedProfile profile;
  sqlite3* db = UserDBManager::database->handle();
  for (const auto& field : fields) {
    sqlite3_exec(db, ("INSERT INTO User VALUES(2, '" + field + "', '0');").c_str(), nullptr,
                 nullptr, nullptr);
  }
  BareTransaction bare(db, static_cast<int>(fields.size()));
  std::vector<std::pair<std::string, std::string>> texts[2];
  for (int parity = 0; parity < 2; ++parity) {
    for (const auto& field : fields) {
      const std::string value = std::to_string(parity);
      texts[parity].emplace_back(field, field.starts_with("h_") ? Digest::Sha1Hex(value) : value);
    }
  }
  UserRecord& user = UserDBManager::user->Current();
  Clock::duration storeTime{}, bareTime{};
  int64_t saves = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    for (int k = 0; k < kBlock; ++k) {
      change(user, k % 2);
      user.Save();
    }
    auto t1 = Clock::now();
    for (int k = 0; k < kBlock; ++k) bare.Run(texts[k % 2]);
    auto t2 = Clock::now();
    storeTime += t1 - t0;
    bareTime += t2 - t1;
    saves += kBlock;
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  const double storeSeconds = std::chrono::duration<double>(storeTime).count();
  const double bareSeconds = std::chrono::duration<double>(bareTime).count();
  state.counters["store_us"] = benchmark::Counter(storeSeconds * 1e6 / static_cast<double>(saves));
  state.counters["bare_us"] = benchmark::Counter(bareSeconds * 1e6 / static_cast<double>(saves));
  state.counters["ratio"] = benchmark::Counter(storeSeconds / bareSeconds);
}

void BM_SaveOneChangedField(benchmark::State& state) {
  SaveVersusBare(state, {"levelCount"},
                 [](UserRecord& user, int value) { user.levelCount = value; });
}
BENCHMARK(BM_SaveOneChangedField)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A protected column: its value row and its hash row.
void BM_SaveOneChangedProtectedField(benchmark::State& state) {
  SaveVersusBare(state, {"isMusic", "h_isMusic"},
                 [](UserRecord& user, int value) { user.isMusic = value == 1; });
}
BENCHMARK(BM_SaveOneChangedProtectedField)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A save with nothing changed: the texts are compared in memory and nothing is sent.
void BM_SaveUnchanged(benchmark::State& state) {
  LoadedProfile profile;
  UserRecord& user = UserDBManager::user->Current();
  for (auto _ : state) user.Save();
}
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMicrosecond);
}  // namespace
