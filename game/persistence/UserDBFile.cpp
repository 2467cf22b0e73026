#include "game/persistence/UserDBFile.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/NumberText.h"
#include "engine/time/DateTime.h"
#include "game/persistence/SQLiteDB2.h"
#include "game/persistence/SQLiteException.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kInMemory = ":memory:";
// SQLite keeps a database's write-ahead log and its index beside it under these suffixes.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
  return fs::path(path.string() + suffix);
}

std::uintmax_t SizeOf(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  return error ? 0 : size;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// "user.db.damaged-20260314-120000", numbered when a file of that name is already aside.
fs::path AsidePath(const fs::path& path) {
  DateTime now = DateTime::Now();
  std::string base =
      path.string() + Format(".damaged-{0:0000}{1:00}{2:00}-{3:00}{4:00}{5:00}", now.Year(),
                             now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second());
  fs::path aside(base);
  for (int n = 1; Exists(aside); ++n) aside = fs::path(base + "-" + std::to_string(n));
  return aside;
}

// SQLite itself would drop the write-ahead log beside a file it cannot read, so a file that is
// plainly no database is refused before SQLite opens it, and goes aside with its log.
bool HasDatabaseHeader(const fs::path& path) {
  static constexpr char kHeader[] = "SQLite format 3";
  if (SizeOf(path) == 0) return true;
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be read here says nothing of its contents; SQLite reports why.
  if (!in.is_open()) return true;
  char start[sizeof(kHeader)] = {};
  in.read(start, sizeof(start));
  return std::memcmp(start, kHeader, sizeof(kHeader)) == 0;
}

// Only what SQLite reports of the file's contents is damage; everything else (a full disk, an
// I/O error, no permission, a lock) says nothing about the player's data.
bool IsDamage(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
    case SQLITE_MISMATCH:
    // A statement of the game's own layout that the file's tables cannot run.
    case SQLITE_ERROR:
      return true;
    default:
      return false;
  }
}

int CodeOf(const std::exception& error) {
  const auto* sqlite = dynamic_cast<const SQLiteException*>(&error);
  return sqlite ? sqlite->code() : 0;
}

bool IsHeldByAnotherProcess(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// "file:" URI of a path, for SQLite's read-only and immutable opens.
std::string UriOf(const fs::path& path, const char* options) {
  std::string uri = "file:";
  for (char c : fs::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + "?" + options;
}

// A copy of the database read without writing anything beside it: a connection of its own.
class ReadOnlyFile {
 public:
  // mode=ro reads what the write-ahead log holds too; immutable=1 needs no index file beside the
  // database, so it reads in a folder that cannot be written.
  ReadOnlyFile(const fs::path& path, bool immutable) {
    const int result = sqlite3_open_v2(UriOf(path, immutable ? "immutable=1" : "mode=ro").c_str(),
                                       &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (result != SQLITE_OK) Throw("cannot be opened");
  }
  ~ReadOnlyFile() { sqlite3_close(db_); }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  sqlite3* handle() const { return db_; }

  // The text of the first row of a query that takes a field name and a record id, if any.
  std::optional<std::string> Text(const std::string& sql, const std::string& field, int id) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      Throw("cannot be read");
    }
    sqlite3_bind_text(statement, 1, field.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 2, id);
    const int step = sqlite3_step(statement);
    std::optional<std::string> value;
    if (step == SQLITE_ROW && sqlite3_column_type(statement, 0) == SQLITE_TEXT) {
      value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
    if (step != SQLITE_ROW && step != SQLITE_DONE) Throw("cannot be read");
    return value;
  }

 private:
  [[noreturn]] void Throw(const std::string& what) {
    throw SQLiteException(what + ": " + sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
  }

  sqlite3* db_ = nullptr;
};

// The text of a column of the user record, the one at the lowest id as the game uses it.
std::optional<std::string> UserValue(ReadOnlyFile& file, const std::string& column) {
  return file.Text(
      "SELECT value FROM User WHERE field = ? AND id = (SELECT MIN(id) FROM User WHERE id >= ?);",
      column, 1);
}

int NumberOr0(const std::optional<std::string>& text) {
  return text ? NumberText::ParseInt(*text).value_or(0) : 0;
}
}  // namespace

UserDBFile::UserDBFile(fs::path path) : path_(std::move(path)) {}

fs::path UserDBFile::GoodCopyPath(const fs::path& path) { return WithSuffix(path, ".good"); }

bool UserDBFile::OnDisk() const { return source_ < Source::Snapshot; }

bool UserDBFile::Open(SQLiteDB2& database) {
  while (source_ != Source::None) {
    const std::optional<Problem> problem = TryOpen(database);
    if (!problem) return true;
    if (source_ == Source::File) Debug::Log("Error open user DB");
    Fail(database, *problem);
  }
  return false;
}

bool UserDBFile::Reject(SQLiteDB2& failed, const std::exception& error, SQLiteDB2& next) {
  const int code = CodeOf(error);
  Fail(failed, {IsDamage(code) ? Failure::Damage : Failure::Unavailable,
                std::string("has a table that could not be loaded: ") + error.what(),
                IsHeldByAnotherProcess(code)});
  return Open(next);
}

std::optional<UserDBFile::Problem> UserDBFile::TryOpen(SQLiteDB2& database) {
  try {
    switch (source_) {
      case Source::File: {
        std::error_code error;
        fs::create_directories(path_.parent_path(), error);
        if (error) {
          source_ = Source::Memory;
          memoryReason_ = "the data folder " + path_.parent_path().string() +
                          " cannot be made: " + error.message();
          return TryOpen(database);
        }
        if (GoodCopyShouldReplace(nullptr)) {
          Debug::LogWarning("DB: " + path_.filename().string() +
                            " is missing or empty; the last good copy takes its place");
          if (!MoveAside(path_)) {
            return Problem{Failure::Unavailable, "its empty files could not be moved aside"};
          }
          source_ = Source::GoodCopy;
          return TryOpen(database);
        }
        if (!HasDatabaseHeader(path_)) return Problem{Failure::Damage, "is not an SQLite database"};
        database.Open(path_.string(), true);
        Configure(database, false);
        if (GoodCopyShouldReplace(&database)) {
          return Problem{Failure::Damage, "holds no profile of the game"};
        }
        break;
      }
      case Source::FileAlone:
        database.Open(path_.string(), true);
        Configure(database, true);
        Debug::LogWarning("DB: " + path_.filename().string() +
                          " is open for this run alone, without its shared index");
        break;
      case Source::GoodCopy:
        if (!Exists(GoodCopyPath(path_))) {
          source_ = Source::Fresh;
          return TryOpen(database);
        }
        if (!RestoreGoodCopy()) {
          return Problem{Failure::Unavailable, "the last good copy could not be put in its place"};
        }
        database.Open(path_.string(), true);
        Configure(database, false);
        Debug::LogWarning("DB: restored the last good copy of " + path_.filename().string());
        break;
      case Source::Fresh:
        database.Open(path_.string(), true);
        Configure(database, false);
        Debug::LogWarning("DB: started a fresh " + path_.filename().string());
        break;
      case Source::Snapshot:
        OpenSnapshot(database, snapshotFrom_);
        Debug::LogError("DB: keeping the profile in memory only, as " + snapshotFrom_.string() +
                        " holds it (" + memoryReason_ + "); progress of this run is not kept");
        break;
      case Source::Memory:
        database.Open(kInMemory, true);
        Configure(database, false);
        Debug::LogError("DB: keeping the profile in memory only (" + memoryReason_ +
                        "); progress of this run is not kept");
        break;
      case Source::None:
        return Problem{Failure::Unavailable, "no source left"};
    }
  } catch (const std::exception& error) {
    const int code = CodeOf(error);
    return Problem{IsDamage(code) ? Failure::Damage : Failure::Unavailable, error.what(),
                   IsHeldByAnotherProcess(code)};
  }
  return std::nullopt;
}

void UserDBFile::Configure(SQLiteDB2& database, bool alone) {
  // Alone, SQLite keeps the log's index in memory instead of a shared file beside the database:
  // a full disk has no room for that file, but the database can still be read and, once there
  // is room again, written.
  if (alone) database.Exec("PRAGMA locking_mode=EXCLUSIVE;");
  database.Exec("PRAGMA journal_mode=WAL;");
  database.Exec("PRAGMA synchronous=NORMAL;");
  auto check = database.PrepareQuery("PRAGMA quick_check;");
  std::string verdict = check->Step() ? check->GetString("quick_check") : "no result";
  check->Release();
  if (verdict != "ok") throw SQLiteException("quick_check: " + verdict, SQLITE_CORRUPT);
  // SQLite falls back to reading when it may not write the file or its index; every save would
  // then fail for good. Taking the write lock and letting it go writes nothing.
  if (database.IsReadOnly()) throw SQLiteException("can only be read", SQLITE_READONLY);
  database.Exec("BEGIN IMMEDIATE;");
  database.Exec("ROLLBACK;");
}

bool UserDBFile::GoodCopyShouldReplace(SQLiteDB2* opened) const {
  if (!Exists(GoodCopyPath(path_))) return false;
  if (!opened) return SizeOf(path_) == 0 && SizeOf(WithSuffix(path_, "-wal")) == 0;
  auto count = [&](const std::string& sql) {
    auto query = opened->PrepareQuery(sql);
    const int n = query->Step() ? query->GetInt("n") : 0;
    query->Release();
    return n;
  };
  if (count("SELECT COUNT(*) AS n FROM sqlite_master WHERE type = 'table' AND name = 'User';") ==
      0) {
    return true;
  }
  return count("SELECT COUNT(*) AS n FROM User WHERE id > 0;") == 0;
}

void UserDBFile::Fail(SQLiteDB2& database, const Problem& problem) {
  database.Close();
  const std::string name = path_.filename().string();
  const fs::path good = GoodCopyPath(path_);
  // What a run from memory reads: the file itself when it is only out of reach, else the copy.
  auto snapshotOr = [&](const fs::path& from) {
    snapshotFrom_ = from;
    source_ = Exists(from) && SizeOf(from) > 0 ? Source::Snapshot : Source::Memory;
  };
  switch (source_) {
    case Source::File:
    case Source::FileAlone:
      if (problem.kind == Failure::Unavailable) {
        Debug::LogError("DB: " + name + " cannot be used now (" + problem.reason +
                        "); every file stays where it is");
        // The first reason says most: opening alone only tries again.
        if (source_ == Source::File) memoryReason_ = name + " cannot be used: " + problem.reason;
        if (source_ == Source::File && !problem.held) {
          source_ = Source::FileAlone;
        } else {
          snapshotOr(SizeOf(path_) > 0 ? path_ : good);
        }
        return;
      }
      Debug::LogError("DB: " + name + " " + problem.reason);
      if (MoveAside(path_)) {
        source_ = Source::GoodCopy;
      } else {
        memoryReason_ = name + " is damaged and could not be moved aside";
        snapshotOr(good);
      }
      return;
    case Source::GoodCopy:
      Debug::LogError("DB: the last good copy of " + name + " " + problem.reason);
      if (problem.kind == Failure::Unavailable) {
        memoryReason_ = "the last good copy could not be used: " + problem.reason;
        snapshotOr(good);
        return;
      }
      // The copy is damaged too: both go aside, and the player starts afresh.
      if (MoveAside(path_) && MoveAside(good)) {
        source_ = Source::Fresh;
      } else {
        memoryReason_ = "the last good copy is damaged and could not be moved aside";
        source_ = Source::Memory;
      }
      return;
    case Source::Fresh:
    case Source::Snapshot:
      Debug::LogError("DB: " +
                      (source_ == Source::Fresh
                           ? "a fresh " + name
                           : "the copy in memory of " + snapshotFrom_.string()) +
                      " " + problem.reason);
      memoryReason_ = problem.reason;
      source_ = Source::Memory;
      return;
    case Source::Memory:
    case Source::None:
      Debug::LogError("DB: even a profile in memory " + problem.reason);
      source_ = Source::None;
      return;
  }
}

bool UserDBFile::MoveAside(const fs::path& file) const {
  const fs::path aside = AsidePath(file);
  std::vector<std::pair<fs::path, fs::path>> moved;
  auto move = [&](const fs::path& from, const fs::path& to) {
    if (!Exists(from)) return true;
    std::error_code error;
    fs::rename(from, to, error);
    if (error) {
      Debug::LogError("DB: could not move " + from.string() + " aside (" + error.message() +
                      "); it stays where it is");
      return false;
    }
    moved.emplace_back(from, to);
    return true;
  };
  bool all = move(file, aside);
  for (const char* suffix : kCompanionSuffixes) {
    all = all && move(WithSuffix(file, suffix), WithSuffix(aside, suffix));
  }
  if (!all) {
    // A database apart from its log would lose what the log holds: put back what has moved.
    for (const auto& [from, to] : moved) {
      std::error_code error;
      fs::rename(to, from, error);
    }
    return false;
  }
  if (!moved.empty() && moved.front().first == file) {
    Debug::LogError("DB: the unusable file is kept as " + aside.string());
  }
  return true;
}

bool UserDBFile::RestoreGoodCopy() const {
  // Copied beside the file and renamed over it, so that a full disk or a crash mid-copy leaves no
  // half a database in its place.
  const fs::path restoring = WithSuffix(path_, ".restoring");
  std::error_code error;
  fs::remove(restoring, error);
  fs::copy_file(GoodCopyPath(path_), restoring, fs::copy_options::overwrite_existing, error);
  if (!error) fs::rename(restoring, path_, error);
  if (error) {
    Debug::LogError("DB: could not restore the last good copy: " + error.message());
    fs::remove(restoring, error);
    return false;
  }
  return true;
}

void UserDBFile::OpenSnapshot(SQLiteDB2& database, const fs::path& from) const {
  database.Open(kInMemory, true);
  std::string failure;
  for (bool immutable : {false, true}) {
    try {
      ReadOnlyFile source(from, immutable);
      sqlite3_backup* backup =
          sqlite3_backup_init(database.handle(), "main", source.handle(), "main");
      if (!backup) throw SQLiteException(sqlite3_errmsg(database.handle()), SQLITE_ERROR);
      const int result = sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
      if (result != SQLITE_DONE) {
        throw SQLiteException(std::string("cannot be read: ") + sqlite3_errstr(result), result);
      }
      Configure(database, false);
      return;
    } catch (const std::exception& error) {
      failure = error.what();
    }
  }
  database.Close();
  throw SQLiteException(from.string() + " " + failure, SQLITE_CANTOPEN);
}

std::optional<std::string> UserDBFile::GoodCopyValue(const std::string& table, int id,
                                                     const std::string& column) const {
  const fs::path good = GoodCopyPath(path_);
  if (!OnDisk() || !Exists(good)) return std::nullopt;
  try {
    ReadOnlyFile copy(good, true);
    // The table name cannot be bound; it is one of the game's own.
    return copy.Text("SELECT value FROM " + table + " WHERE field = ? AND id = ?;", column, id);
  } catch (const std::exception& error) {
    Debug::LogError("DB: the last good copy cannot be read: " + std::string(error.what()));
    return std::nullopt;
  }
}

void UserDBFile::KeepGoodCopy(SQLiteDB2& database, const Progress& progress) {
  if (!OnDisk() || !database.IsOpen()) return;
  const fs::path good = GoodCopyPath(path_);
  std::optional<Progress> kept = writtenProgress_;
  if (!kept && Exists(good)) {
    try {
      ReadOnlyFile copy(good, true);
      kept = Progress{NumberOr0(UserValue(copy, "levelCompleteCount")),
                      NumberOr0(UserValue(copy, "currentLevel"))};
    } catch (const std::exception& error) {
      if (!IsDamage(CodeOf(error))) {
        LogGoodCopyFailure("unreadable",
                           std::string("the last good copy cannot be read now: ") + error.what());
        return;
      }
      Debug::LogError(std::string("DB: the last good copy is damaged: ") + error.what());
      if (!MoveAside(good)) return;
    }
  }
  if (kept && progress < *kept) {
    LogGoodCopyFailure(
        "less progress",
        Format("the profile holds less progress ({0} levels completed, at level {1}) than the last "
               "good copy ({2} completed, at level {3}); the copy is kept as it is",
               progress.levelCompleteCount, progress.currentLevel, kept->levelCompleteCount,
               kept->currentLevel));
    return;
  }
  // Written beside the copy and renamed over it, so a crash mid-copy keeps the previous one.
  const fs::path partial = WithSuffix(good, ".partial");
  std::error_code ignored;
  try {
    for (const char* suffix : {"", "-journal"}) fs::remove(WithSuffix(partial, suffix));
    database.BackupTo(partial.string());
    fs::rename(partial, good);
    writtenProgress_ = progress;
    lastGoodCopyFailure_.clear();
  } catch (const std::exception& error) {
    for (const char* suffix : {"", "-journal"}) fs::remove(WithSuffix(partial, suffix), ignored);
    LogGoodCopyFailure(
        "not written",
        std::string("could not keep a good copy of the user database: ") + error.what());
  }
}

void UserDBFile::LogGoodCopyFailure(const std::string& kind, const std::string& message) {
  // Each completed level tries again; the log says it once until the copy is written again.
  if (kind == lastGoodCopyFailure_) return;
  lastGoodCopyFailure_ = kind;
  Debug::LogError("DB: " + message);
}
