#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/persistence/SQLiteValue.h"

struct sqlite3;
struct sqlite3_stmt;
class SQLiteDB2;

// One prepared statement and the column names and types of its current row. It registers with
// the connection that prepared it, so closing the connection finalizes it; destroying it without
// Release() finalizes it quietly.
class SQLiteQuery2 {
 public:
  SQLiteQuery2(SQLiteDB2& sqliteDb, const std::string& query);
  ~SQLiteQuery2();
  SQLiteQuery2(const SQLiteQuery2&) = delete;
  SQLiteQuery2& operator=(const SQLiteQuery2&) = delete;

  // True when a row is available, false when the statement is done.
  bool Step();
  int ChangeCount() const;

  int GetFieldIndex(const std::string& field) const;
  // SQLite's type code of the column in the current row: 1 integer, 2 float, 3 text, 4 blob, 5
  // null.
  int GetFieldType(const std::string& field) const;
  bool IsNULL(const std::string& field) const;
  std::string GetString(const std::string& field) const;
  int GetInt(const std::string& field) const;
  int64_t GetLong(const std::string& field) const;
  float GetFloat(const std::string& field) const;
  double GetDouble(const std::string& field) const;
  std::vector<uint8_t> GetBlob(const std::string& field) const;
  const std::vector<std::string>& Names() const { return columnNames; }

  // Binds to the next sequential parameter, starting at 1.
  void Bind(const SQLiteValue& value) { BindAt(value, -1); }
  void BindNull() { BindAt(nullptr, -1); }
  // An index of -1 means the next sequential one.
  void BindAt(const SQLiteValue& value, int index);
  void BindNullAt(int index) { BindAt(nullptr, index); }

  // Rewinds the statement for another run; parameters bind from index 1 again.
  void Reset();
  void Release();

  bool IsReleased() const { return !registered; }

 private:
  // Finalizes without reporting, for the destructor.
  void Discard();
  int ColumnOfType(const std::string& field, int type, const char* expecting) const;

  SQLiteDB2* sqlDb;
  sqlite3* db;
  sqlite3_stmt* vm = nullptr;
  std::vector<std::string> columnNames;
  std::vector<int> columnTypes;
  int bindIndex = 1;
  bool registered = false;
};
