/*
 * Reads and writes single rows as text through the database's cached statements. The SQL is
 * formatted once per table and then reused, with ids, fields and values bound on each call. Reads
 * check the stored column type first, since SQLite lets a column hold other types than the
 * declared one.
 */
#include "game/persistence/DBTableRows.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/persistence/SQLiteDB2.h"

namespace {
// SQLite's own type codes for INTEGER and TEXT.
constexpr int kIntegerType = 1;
constexpr int kTextType = 3;

std::optional<std::string> TextOf(const SQLiteQuery2& row, const std::string& field) {
  if (row.GetFieldType(field) != kTextType) return std::nullopt;
  return row.GetString(field);
}
}  // namespace

DBTableRows::DBTableRows(SQLiteDB2& database, const std::string& tableName)
    : database_(database),
      tableName_(tableName),
      getIds_(Format(GET_OBJECT_IDS_QUERY, tableName)),
      getObject_(Format(GET_OBJECT_QUERY, tableName)),
      getRows_(Format(GET_OBJECT_ROWS_QUERY, tableName)),
      update_(Format(UPDATE_OBJECT_FIELD_QUERY, tableName)),
      insert_(Format(INSERT_OBJECT_FIELD_QUERY, tableName)) {}

void DBTableRows::Create() { database_.Exec(CREATE_TABLE_QUERY, {tableName_}); }

std::vector<int> DBTableRows::ReadIds() {
  std::vector<int> ids;
  // SQLite sorts text above every number, so a text id gets past "id > 0" and has to be caught by
  // type here.
  database_.ForEachRow(getIds_, {}, [&](const SQLiteQuery2& row) {
    // An id edited into something else than a number that fits cannot name a record.
    if (row.GetFieldType("id") == kIntegerType) {
      // Read as 64 bits so that the range test sees the real number: 2147483648 is skipped, not
      // wrapped to a negative id.
      int64_t id = row.GetLong("id");
      if (id <= std::numeric_limits<int>::max()) {
        ids.push_back(static_cast<int>(id));
        return;
      }
    }
    Debug::LogError("DB: table " + tableName_ + " holds a record id that is not a number, skipped");
  });
  return ids;
}

std::vector<DBTableRows::Row> DBTableRows::ReadRowsOf(int id) {
  std::vector<Row> rows;
  database_.ForEachRow(getRows_, {id}, [&](const SQLiteQuery2& row) {
    if (auto field = TextOf(row, "field")) {
      // A value that is not text still yields a row, with an empty value, so the caller can tell
      // it from a missing one.
      rows.push_back({std::move(*field), TextOf(row, "value")});
      return;
    }
    Debug::LogError(
        Format("DB: table {0} holds a row of record {1} with a field name that is not "
               "text; it is skipped",
               tableName_, id));
  });
  return rows;
}

std::optional<std::string> DBTableRows::ReadValue(int id, const std::string& field) {
  std::optional<std::string> value;
  // The primary key (id, field) allows one match at most.
  database_.ForEachRow(getObject_, {id, field},
                       [&](const SQLiteQuery2& row) { value = TextOf(row, "value"); });
  return value;
}

bool DBTableRows::Write(int id, const std::string& field, const std::string& text) {
  // The bind order follows the placeholders and differs from the insert's. SQLite counts a matched
  // row as changed even when the text is the same, so rewriting an equal value does not reach the
  // insert.
  if (database_.ExecCached(update_, {text, id, field}) > 0) return false;
  database_.ExecCached(insert_, {id, field, text});
  return true;
}
