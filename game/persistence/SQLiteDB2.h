#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/persistence/SQLiteQuery2.h"
#include "game/persistence/SQLiteValue.h"

struct sqlite3;

// One SQLite connection, the queries prepared on it and a transaction depth: only the outermost
// Begin/End pair reaches SQLite, so nested brackets make one transaction.
class SQLiteDB2 {
 public:
  SQLiteDB2() = default;
  ~SQLiteDB2() { Dispose(); }
  SQLiteDB2(const SQLiteDB2&) = delete;
  SQLiteDB2& operator=(const SQLiteDB2&) = delete;

  void Open(const std::string& filename, bool createIfNotExist);
  bool IsOpen() const { return _db != nullptr; }
  // SQLite opened the file for reading only (the file or its folder cannot be written).
  bool IsReadOnly() const;
  sqlite3* handle() const { return _db; }

  // Formats queryFormat with the arguments ("{0}", "{1}"; text arguments get their single quotes
  // doubled), prepares it and binds queryBindArgs in order. The caller steps and releases it.
  std::unique_ptr<SQLiteQuery2> PrepareQuery(
      const std::string& queryFormat, const std::vector<SQLiteFormatArg>& queryFormatArgs = {},
      const std::vector<SQLiteValue>& queryBindArgs = {});
  // Prepares, steps once and releases; the rows an INSERT, UPDATE or DELETE changed.
  int Exec(const std::string& queryFormat, const std::vector<SQLiteFormatArg>& queryFormatArgs = {},
           const std::vector<SQLiteValue>& queryBindArgs = {});

  // Kept statements, for what every save and load repeats: prepared once per connection and kept
  // until Close(); each use binds its parameters anew and rewinds the statement afterwards, so no
  // read stays open.

  // Runs a kept statement once; the rows it changed.
  int ExecCached(const std::string& query, const std::vector<SQLiteValue>& bindArgs = {});
  // Steps a kept statement through all its rows.
  void ForEachRow(const std::string& query, const std::vector<SQLiteValue>& bindArgs,
                  const std::function<void(const SQLiteQuery2& row)>& onRow);

  void BeginTransaction();
  void EndTransaction();
  // Closes the outermost transaction by rolling it back.
  void RollbackTransaction();
  // Rolls back whatever transaction is open, at any depth, and returns the depth to 0: the way
  // out of a failed statement, so that the next transaction starts clean.
  void AbortTransaction();
  // Runs undo when the open transaction is rolled back, in reverse order of registration;
  // forgotten at commit. Keeps in-memory mirrors of the file in step with a rollback.
  void OnRollback(std::function<void()> undo);
  int TransactionDepth() const { return _transactions; }

  // Copies the whole database into a new file through SQLite's online backup, which reads a
  // consistent state even while the write-ahead log holds the newest pages. A failure leaves a
  // partial file for the caller to remove.
  void BackupTo(const std::string& filename);

  void Close();
  void Dispose();

  void RegisterQuery(SQLiteQuery2* qr);
  void UnregisterQuery(SQLiteQuery2* qr);
  void ReleaseAllQueries();

 private:
  SQLiteQuery2& CachedQuery(const std::string& query, const std::vector<SQLiteValue>& bindArgs);
  void RequireOpen() const;
  void SendRollback();

  sqlite3* _db = nullptr;
  std::vector<SQLiteQuery2*> _currentQueries;
  std::map<std::string, std::unique_ptr<SQLiteQuery2>> _cachedQueries;
  std::vector<std::function<void()>> _rollbackUndos;
  int _transactions = 0;
  bool _disposed = false;
};
