/*
 * Wraps one SQLite connection and runs statements on it in two ways. Exec and PrepareQuery build a
 * new statement per call, while ExecCached and ForEachRow keep prepared statements by their SQL
 * text. Transactions nest by counting, so only the outermost pair reaches SQLite, and undo
 * callbacks gathered meanwhile bring memory back in line after a rollback. Close releases the
 * statements before the connection.
 */
#include "game/persistence/SQLiteDB2.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "engine/text/Format.h"
#include "game/persistence/SQLiteException.h"

namespace {
// Doubles single quotes so that the text can stand inside an SQL string literal: it's becomes
// it''s.
std::string EscapeQuotes(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    escaped += c;
    if (c == '\'') escaped += '\'';
  }
  return escaped;
}

std::string FormatQuery(const std::string& queryFormat, const std::vector<SQLiteFormatArg>& args) {
  // Without arguments the text is used as it stands and its braces are not interpreted.
  if (args.empty()) return queryFormat;
  std::vector<FormatArg> formatted;
  formatted.reserve(args.size());
  for (const auto& arg : args) {
    if (const auto* text = std::get_if<std::string>(&arg)) {
      formatted.emplace_back(EscapeQuotes(*text));
    } else {
      formatted.emplace_back(std::get<int64_t>(arg));
    }
  }
  return FormatList(queryFormat, formatted);
}
}  // namespace

void SQLiteDB2::Open(const std::string& filename, bool createIfNotExist) {
  if (_db) throw SQLiteException(Format("DB: '{0}' already opened", filename));
  // sqlite3_open would create a missing file, so its existence has to be tested beforehand.
  if (!createIfNotExist && !std::filesystem::exists(filename)) {
    throw SQLiteException(Format("DB: '{0}' no such db", filename));
  }
  sqlite3* db = nullptr;
  if (int result = sqlite3_open(filename.c_str(), &db); result != 0) {
    // SQLite usually hands out a connection even when opening fails. It holds the detailed error
    // code, which must be read before the close.
    const int code = db ? sqlite3_extended_errcode(db) : result;
    sqlite3_close(db);
    throw SQLiteException(Format("DB: '{0}' open error", filename), code);
  }
  // Stored before the Exec below, which runs on this connection.
  _db = db;
  _currentQueries.clear();
  Exec("PRAGMA encoding = \"UTF-8\";");
}

std::unique_ptr<SQLiteQuery2> SQLiteDB2::PrepareQuery(
    const std::string& queryFormat, const std::vector<SQLiteFormatArg>& queryFormatArgs,
    const std::vector<SQLiteValue>& queryBindArgs) {
  auto query = std::make_unique<SQLiteQuery2>(*this, FormatQuery(queryFormat, queryFormatArgs));
  for (const auto& value : queryBindArgs) query->Bind(value);
  return query;
}

int SQLiteDB2::Exec(const std::string& queryFormat,
                    const std::vector<SQLiteFormatArg>& queryFormatArgs,
                    const std::vector<SQLiteValue>& queryBindArgs) {
  auto query = PrepareQuery(queryFormat, queryFormatArgs, queryBindArgs);
  query->Step();
  // Read while the statement still exists, ahead of Release.
  int changed = query->ChangeCount();
  query->Release();
  return changed;
}

SQLiteQuery2& SQLiteDB2::CachedQuery(const std::string& query,
                                     const std::vector<SQLiteValue>& bindArgs) {
  auto found = _cachedQueries.find(query);
  if (found == _cachedQueries.end()) {
    found = _cachedQueries.emplace(query, std::make_unique<SQLiteQuery2>(*this, query)).first;
  }
  SQLiteQuery2& prepared = *found->second;
  // SQLite refuses new bindings on a statement that is in the middle of a run, so the reset comes
  // first.
  prepared.Reset();
  for (const auto& value : bindArgs) prepared.Bind(value);
  return prepared;
}

namespace {
// Resets a cached statement on leaving the scope, also when a step or a row callback throws. A
// SELECT left halfway would keep its read transaction open.
struct Rewind {
  SQLiteQuery2& query;
  ~Rewind() { query.Reset(); }
};
}  // namespace

int SQLiteDB2::ExecCached(const std::string& query, const std::vector<SQLiteValue>& bindArgs) {
  SQLiteQuery2& prepared = CachedQuery(query, bindArgs);
  Rewind rewind{prepared};
  prepared.Step();
  // The count is taken before rewind's destructor resets the statement.
  return prepared.ChangeCount();
}

void SQLiteDB2::ForEachRow(const std::string& query, const std::vector<SQLiteValue>& bindArgs,
                           const std::function<void(const SQLiteQuery2& row)>& onRow) {
  // The statement is shared by its text, so onRow must not run this same query again: that would
  // reset the loop it is called from. Other queries are fine.
  SQLiteQuery2& prepared = CachedQuery(query, bindArgs);
  Rewind rewind{prepared};
  while (prepared.Step()) onRow(prepared);
}

void SQLiteDB2::RequireOpen() const {
  if (!_db) throw SQLiteException("DB: not ready");
}

void SQLiteDB2::BeginTransaction() {
  RequireOpen();
  // Only the step from 0 to 1 sends BEGIN; inner calls just raise the depth.
  if (_transactions++ == 0) ExecCached("BEGIN;");
}

void SQLiteDB2::EndTransaction() {
  RequireOpen();
  // With two begins, the first end goes from 2 to 1 and sends nothing, and the second goes from 1
  // to 0 and commits.
  int previous = _transactions--;
  if (_transactions < 0) {
    _transactions = 0;
    throw SQLiteException("DB: unexpected EndTransaction");
  }
  if (previous == 1) {
    // Should COMMIT throw, the undos are still held and the depth is already 0, so
    // AbortTransaction can roll back where RollbackTransaction would refuse.
    ExecCached("COMMIT;");
    _rollbackUndos.clear();
  }
}

void SQLiteDB2::RollbackTransaction() {
  RequireOpen();
  // An inner rollback would also discard the outer caller's work, so it is refused and the depth
  // stays as it was.
  if (_transactions > 1) throw SQLiteException("DB: you can't use nested rollback");
  if (_transactions < 1) throw SQLiteException("DB: unexpected RollbackTransaction");
  _transactions = 0;
  SendRollback();
}

void SQLiteDB2::AbortTransaction() {
  // Accepts any depth and a closed database, which suits error handling that cannot know how far
  // things got.
  _transactions = 0;
  if (_db) SendRollback();
}

void SQLiteDB2::SendRollback() {
  // SQLite may already have rolled back by itself (a full disk, an I/O error); a second ROLLBACK
  // would fail with "no transaction is active".
  if (!sqlite3_get_autocommit(_db)) ExecCached("ROLLBACK;");
  // The list is emptied before any undo runs. They run newest first, so changes A then B are
  // undone as B then A.
  auto undos = std::move(_rollbackUndos);
  _rollbackUndos.clear();
  std::for_each(undos.rbegin(), undos.rend(), [](const auto& undo) { undo(); });
}

void SQLiteDB2::OnRollback(std::function<void()> undo) {
  // Outside a transaction there is nothing to roll back, so the undo is dropped.
  if (_transactions > 0) _rollbackUndos.push_back(std::move(undo));
}

void SQLiteDB2::BackupTo(const std::string& filename) {
  RequireOpen();
  sqlite3* destination = nullptr;
  // Always throws. The reason is copied into a string before the close, because SQLite's message
  // belongs to the connection.
  auto fail = [&](const std::string& reason, int code) {
    sqlite3_close(destination);
    throw SQLiteException(Format("DB: backup to '{0}' failed: {1}", filename, reason), code);
  };
  if (int result = sqlite3_open(filename.c_str(), &destination); result != SQLITE_OK) {
    fail(sqlite3_errmsg(destination), result);
  }
  // The copy goes to a file of its own that a failed copy leaves for the caller to discard, so a
  // rollback journal beside it would only cost writes and syncs.
  sqlite3_exec(destination, "PRAGMA journal_mode=OFF;", nullptr, nullptr, nullptr);
  sqlite3_backup* backup = sqlite3_backup_init(destination, "main", _db, "main");
  if (!backup) fail(sqlite3_errmsg(destination), sqlite3_extended_errcode(destination));
  // A page count of -1 copies the whole database in one step.
  int result = sqlite3_backup_step(backup, -1);
  // Finished whatever the result, since a connection with an unfinished backup cannot be closed.
  sqlite3_backup_finish(backup);
  // A complete copy reports SQLITE_DONE; even SQLITE_OK would mean that pages remain.
  if (result != SQLITE_DONE) fail(sqlite3_errstr(result), result);
  if (sqlite3_close(destination) != SQLITE_OK) {
    fail(sqlite3_errmsg(destination), sqlite3_extended_errcode(destination));
  }
}

bool SQLiteDB2::IsReadOnly() const { return _db && sqlite3_db_readonly(_db, "main") == 1; }

void SQLiteDB2::Close() {
  if (!_db) return;
  // sqlite3_close refuses a connection that still has live statements.
  ReleaseAllQueries();
  _cachedQueries.clear();
  // Pending undos are discarded without being run.
  _rollbackUndos.clear();
  _transactions = 0;
  sqlite3_close(_db);
  _db = nullptr;
}

void SQLiteDB2::Dispose() {
  if (_disposed) return;
  Close();
  _disposed = true;
}

void SQLiteDB2::RegisterQuery(SQLiteQuery2* qr) { _currentQueries.push_back(qr); }

void SQLiteDB2::UnregisterQuery(SQLiteQuery2* qr) {
  auto found = std::find(_currentQueries.begin(), _currentQueries.end(), qr);
  if (found != _currentQueries.end()) _currentQueries.erase(found);
}

void SQLiteDB2::ReleaseAllQueries() {
  // Iterates over a copy, so that a query unregistering itself during Release cannot disturb the
  // loop.
  auto queries = _currentQueries;
  for (SQLiteQuery2* query : queries) query->Release();
  _currentQueries.clear();
}
