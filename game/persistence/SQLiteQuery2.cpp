/*
 * Carries one SQLite statement from text to result. The constructor compiles it and registers it
 * with the connection, the bind calls fill its parameters, and each Step that yields a row stores
 * that row's column names and types. The typed getters find a column through those stored names,
 * check its type and then read the value from the statement itself. The registered flag makes sure
 * the statement is finalized once, either by Release, which reports errors, or by Discard, which
 * does not.
 */
#include "game/persistence/SQLiteQuery2.h"

#include <sqlite3.h>

#include "game/persistence/SQLiteDB2.h"
#include "game/persistence/SQLiteException.h"

namespace {
constexpr int kRowResult = 100;
constexpr int kDoneResult = 101;
}  // namespace

SQLiteQuery2::SQLiteQuery2(SQLiteDB2& sqliteDb, const std::string& query)
    : sqlDb(&sqliteDb), db(sqliteDb.handle()) {
  if (sqlite3_prepare_v2(db, query.c_str(), static_cast<int>(query.size()), &vm, nullptr) != 0) {
    // Message and code are copied before finalizing, which may change the connection's error
    // state. A throwing constructor runs no destructor, so the statement is finalized here.
    std::string message = std::string("Error with prepare query! error:") + sqlite3_errmsg(db);
    const int code = sqlite3_extended_errcode(db);
    sqlite3_finalize(vm);
    vm = nullptr;
    throw SQLiteException(message, code);
  }
  sqlDb->RegisterQuery(this);
  registered = true;
}

SQLiteQuery2::~SQLiteQuery2() { Discard(); }

void SQLiteQuery2::Discard() {
  if (!registered) return;
  registered = false;
  sqlDb->UnregisterQuery(this);
  sqlite3_finalize(vm);
  vm = nullptr;
}

bool SQLiteQuery2::Step() {
  int result = sqlite3_step(vm);
  if (result == kRowResult) {
    int count = sqlite3_column_count(vm);
    // Refreshed on every row, since SQLite types belong to values rather than columns. A Step that
    // returns false leaves the last row's entries in place.
    columnNames.assign(count, std::string());
    columnTypes.assign(count, 0);
    for (int i = 0; i < count; ++i) {
      const char* name = sqlite3_column_name(vm, i);
      if (!name) {
        throw SQLiteException(std::string("SQLite fail to read column's names and types! error: ") +
                                  sqlite3_errmsg(db),
                              sqlite3_extended_errcode(db));
      }
      columnNames[i] = name;
      columnTypes[i] = sqlite3_column_type(vm, i);
    }
    return true;
  }
  if (result == kDoneResult) return false;
  throw SQLiteException(std::string("SQLite step fail! error: ") + sqlite3_errmsg(db),
                        sqlite3_extended_errcode(db));
}

// SQLite counts per connection, not per statement, so read this before another statement changes
// rows.
int SQLiteQuery2::ChangeCount() const { return sqlite3_changes(db); }

// Matches case-sensitively and takes the first of duplicate names; before the first row the list
// is empty, so any name throws.
int SQLiteQuery2::GetFieldIndex(const std::string& field) const {
  for (size_t i = 0; i < columnNames.size(); ++i) {
    if (columnNames[i] == field) return static_cast<int>(i);
  }
  throw SQLiteException("SQLite unknown field name: " + field);
}

int SQLiteQuery2::GetFieldType(const std::string& field) const {
  return columnTypes[GetFieldIndex(field)];
}

bool SQLiteQuery2::IsNULL(const std::string& field) const {
  return GetFieldType(field) == SQLITE_NULL;
}

// Requires the exact stored type instead of letting SQLite convert: an integer 3 read through
// GetDouble throws, and so does a null, so test nullable columns with IsNULL first.
int SQLiteQuery2::ColumnOfType(const std::string& field, int type, const char* expecting) const {
  int index = GetFieldIndex(field);
  if (columnTypes[index] != type) {
    throw SQLiteException(std::string("SQLite wrong field type (expecting ") + expecting +
                          ") : " + field);
  }
  return index;
}

std::string SQLiteQuery2::GetString(const std::string& field) const {
  int index = ColumnOfType(field, SQLITE_TEXT, "string");
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(vm, index));
  // Taking the byte count keeps zero bytes inside the text.
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(vm, index)));
}

int SQLiteQuery2::GetInt(const std::string& field) const {
  return sqlite3_column_int(vm, ColumnOfType(field, SQLITE_INTEGER, "int"));
}

int64_t SQLiteQuery2::GetLong(const std::string& field) const {
  return sqlite3_column_int64(vm, ColumnOfType(field, SQLITE_INTEGER, "long"));
}

float SQLiteQuery2::GetFloat(const std::string& field) const {
  return static_cast<float>(sqlite3_column_double(vm, ColumnOfType(field, SQLITE_FLOAT, "float")));
}

double SQLiteQuery2::GetDouble(const std::string& field) const {
  return sqlite3_column_double(vm, ColumnOfType(field, SQLITE_FLOAT, "double"));
}

std::vector<uint8_t> SQLiteQuery2::GetBlob(const std::string& field) const {
  int index = ColumnOfType(field, SQLITE_BLOB, "byte[]");
  const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(vm, index));
  return std::vector<uint8_t>(bytes, bytes + sqlite3_column_bytes(vm, index));
}

void SQLiteQuery2::BindAt(const SQLiteValue& value, int index) {
  // Only -1 advances the counter: Bind, BindAt(value, 5), Bind fill parameters 1, 5 and 2.
  if (index == -1) index = bindIndex++;
  struct Binder {
    sqlite3_stmt* vm;
    int index;
    std::pair<int, const char*> operator()(std::nullptr_t) const {
      return {sqlite3_bind_null(vm, index), "SQLite fail to bind null error: "};
    }
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the value may go away before the step.
    std::pair<int, const char*> operator()(const std::string& text) const {
      return {sqlite3_bind_text(vm, index, text.data(), static_cast<int>(text.size()),
                                SQLITE_TRANSIENT),
              "SQLite fail to bind string with error: "};
    }
    std::pair<int, const char*> operator()(int32_t number) const {
      return {sqlite3_bind_int(vm, index, number), "SQLite fail to bind integer with error: "};
    }
    std::pair<int, const char*> operator()(int64_t number) const {
      return {sqlite3_bind_int64(vm, index, number), "SQLite fail to bind integer64 with error: "};
    }
    std::pair<int, const char*> operator()(double number) const {
      return {sqlite3_bind_double(vm, index, number), "SQLite fail to bind double with error: "};
    }
    std::pair<int, const char*> operator()(const std::vector<uint8_t>& bytes) const {
      return {sqlite3_bind_blob(vm, index, bytes.data(), static_cast<int>(bytes.size()),
                                SQLITE_TRANSIENT),
              "SQLite fail to bind blob with error: "};
    }
  };
  auto [result, message] = std::visit(Binder{vm, index}, value);
  if (result != SQLITE_OK) {
    throw SQLiteException(message + std::string(sqlite3_errmsg(db)), sqlite3_extended_errcode(db));
  }
}

void SQLiteQuery2::Reset() {
  // The result repeats the last step's error, which that step has already raised.
  sqlite3_reset(vm);
  // SQLite keeps old bindings across a reset, so a parameter not bound again runs with its
  // previous value.
  bindIndex = 1;
}

void SQLiteQuery2::Release() {
  if (!registered) return;
  // Cleared before the calls below can throw, so the destructor does not finalize the statement a
  // second time.
  registered = false;
  sqlDb->UnregisterQuery(this);
  sqlite3_stmt* statement = vm;
  vm = nullptr;
  // The reset returns the error of a failed last step, so releasing after one throws too; the
  // statement is finalized first.
  if (int result = sqlite3_reset(statement); result != 0) {
    sqlite3_finalize(statement);
    throw SQLiteException("Error with sqlite3_reset!", result);
  }
  if (int result = sqlite3_finalize(statement); result != 0) {
    throw SQLiteException("Error with sqlite3_finalize!", result);
  }
}
