#include "game/persistence/UserDBFile.h"

#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "game/persistence/SQLiteDB2.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kInMemory = ":memory:";
// SQLite keeps a database's write-ahead log and its index beside it under these suffixes.
constexpr const char* kCompanionSuffixes[] = {"", "-wal", "-shm"};

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  return fs::path(path.string() + suffix);
}

// "user.db.damaged-20260314-120000", numbered when a file of that name is already aside.
fs::path AsidePath(const fs::path& path) {
  DateTime now = DateTime::Now();
  std::string base =
      path.string() + Format(".damaged-{0:0000}{1:00}{2:00}-{3:00}{4:00}{5:00}", now.Year(),
                             now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
  fs::path aside(base);
  for (int n = 1; fs::exists(aside); ++n) aside = fs::path(base + "-" + std::to_string(n));
  return aside;
}

// SQLite itself would drop the write-ahead log beside a file it cannot read, so a file that is
// plainly no database is refused before SQLite opens it, and goes aside with its log.
void RequireDatabaseHeader(const fs::path& path) {
  static constexpr char kHeader[] = "SQLite format 3";
  std::error_code error;
  if (!fs::exists(path, error) || fs::file_size(path, error) == 0) return;
  char start[sizeof(kHeader)] = {};
  std::ifstream(path, std::ios::binary).read(start, sizeof(start));
  if (std::memcmp(start, kHeader, sizeof(kHeader)) != 0) {
    throw std::runtime_error("is not an SQLite database");
  }
}

bool IsHeldByAnotherProcess(int errorCode) {
  int primary = errorCode & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}
}  // namespace

UserDBFile::UserDBFile(fs::path path) : path_(std::move(path)) {}

fs::path UserDBFile::GoodCopyPath(const fs::path& path) { return WithSuffix(path, ".good"); }

bool UserDBFile::Open(SQLiteDB2& database) {
  while (source_ != Source::None) {
    std::string failure = TryOpen(database);
    if (failure.empty()) return true;
    Fail(database, failure);
  }
  Debug::Log("Error open user DB");
  return false;
}

bool UserDBFile::Reject(SQLiteDB2& failed, const std::string& reason, SQLiteDB2& next) {
  Fail(failed, "could not be loaded: " + reason);
  return Open(next);
}

std::string UserDBFile::TryOpen(SQLiteDB2& database) {
  try {
    switch (source_) {
      case Source::File:
        fs::create_directories(path_.parent_path());
        RequireDatabaseHeader(path_);
        database.Open(path_.string(), true);
        break;
      case Source::GoodCopy:
        if (!fs::exists(GoodCopyPath(path_))) {
          source_ = Source::Fresh;
          return TryOpen(database);
        }
        fs::copy_file(GoodCopyPath(path_), path_, fs::copy_options::overwrite_existing);
        database.Open(path_.string(), true);
        Debug::LogWarning("DB: restored the last good copy of " + path_.filename().string());
        break;
      case Source::Fresh:
        database.Open(path_.string(), true);
        Debug::LogWarning("DB: started a fresh " + path_.filename().string());
        break;
      case Source::Memory:
        database.Open(kInMemory, true);
        Debug::LogError("DB: keeping the profile in memory only; progress of this run is not kept");
        break;
      case Source::None:
        return "no source left";
    }
    Configure(database);
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

void UserDBFile::Configure(SQLiteDB2& database) {
  database.Exec("PRAGMA journal_mode=WAL;");
  database.Exec("PRAGMA synchronous=NORMAL;");
  auto check = database.PrepareQuery("PRAGMA quick_check;");
  std::string verdict = check->Step() ? check->GetString("quick_check") : "no result";
  check->Release();
  if (verdict != "ok") throw std::runtime_error("quick_check: " + verdict);
}

void UserDBFile::Fail(SQLiteDB2& database, const std::string& reason) {
  const bool held = IsHeldByAnotherProcess(database.LastErrorCode());
  database.Close();
  if (source_ == Source::File) Debug::Log("Error open user DB");
  Debug::LogError("DB: " + path_.filename().string() + " " + reason);
  switch (source_) {
    case Source::File:
    case Source::GoodCopy:
    case Source::Fresh:
      // A file that another running copy of the game holds is not damaged: leave it in place.
      if (held) {
        source_ = Source::Memory;
        return;
      }
      MoveAside();
      source_ = static_cast<Source>(static_cast<int>(source_) + 1);
      return;
    case Source::Memory:
    case Source::None:
      source_ = Source::None;
      return;
  }
}

void UserDBFile::MoveAside() const {
  if (!fs::exists(path_)) return;
  fs::path aside = AsidePath(path_);
  for (const char* suffix : kCompanionSuffixes) {
    fs::path from = WithSuffix(path_, suffix);
    std::error_code error;
    if (!fs::exists(from, error)) continue;
    fs::rename(from, WithSuffix(aside, suffix), error);
    if (error) {
      Debug::LogError("DB: could not move " + from.string() + " aside: " + error.message());
    }
  }
  Debug::LogError("DB: the unusable file is kept as " + aside.string());
}

void UserDBFile::KeepGoodCopy(SQLiteDB2& database) const {
  if (source_ == Source::Memory) return;
  // Written beside the copy and renamed over it, so a crash mid-copy keeps the previous one.
  fs::path good = GoodCopyPath(path_);
  fs::path partial = WithSuffix(good, ".partial");
  try {
    for (const char* suffix : {"", "-journal"}) fs::remove(WithSuffix(partial, suffix));
    database.BackupTo(partial.string());
    fs::rename(partial, good);
  } catch (const std::exception& error) {
    Debug::LogError(std::string("DB: could not keep a good copy of the user database: ") +
                    error.what());
  }
}
