#pragma once
#include <optional>
#include <string>
#include <vector>

class SQLiteDB2;

// The rows of one store table in its three-column layout: one row per record id and column,
// every value as text. Holds the table's statements; every value is a bound parameter, and the
// table name, which SQL cannot bind, is formatted in unquoted.
class DBTableRows {
 public:
  static constexpr const char* CREATE_TABLE_QUERY =
      "CREATE TABLE IF NOT EXISTS {0} (id INTEGER, field TEXT, value TEXT, PRIMARY KEY (id, "
      "field));";
  static constexpr const char* GET_OBJECT_IDS_QUERY = "SELECT DISTINCT id FROM {0} WHERE id > 0;";
  static constexpr const char* GET_OBJECT_QUERY =
      "SELECT id, field, value FROM {0} WHERE id = ? AND field = ?";
  static constexpr const char* GET_OBJECT_ROWS_QUERY = "SELECT field, value FROM {0} WHERE id = ?;";
  static constexpr const char* UPDATE_OBJECT_FIELD_QUERY =
      "UPDATE OR IGNORE {0} SET value = ? WHERE id = ? AND field = ?;";
  static constexpr const char* INSERT_OBJECT_FIELD_QUERY =
      "INSERT OR IGNORE INTO {0} (id, field, value) VALUES(?, ?, ?);";

  // One row of a record; the value is empty when the file holds something other than text.
  struct Row {
    std::string field;
    std::optional<std::string> value;
  };

  DBTableRows(SQLiteDB2& database, const std::string& tableName);

  const std::string& tableName() const { return tableName_; }
  SQLiteDB2& database() const { return database_; }

  void Create();
  // The record ids above 0, each once, in the order SQLite gives them.
  std::vector<int> ReadIds();
  // Every row of the record, its integrity rows included.
  std::vector<Row> ReadRowsOf(int id);
  // The text of one row; empty when the row is missing or holds no text.
  std::optional<std::string> ReadValue(int id, const std::string& field);
  // Updates the row, or inserts it when the update changed nothing; true when it inserted.
  bool Write(int id, const std::string& field, const std::string& text);

 private:
  SQLiteDB2& database_;
  std::string tableName_;
  std::string getIds_, getObject_, getRows_, update_, insert_;
};
