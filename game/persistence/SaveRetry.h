#pragma once
#include <functional>
#include <optional>
#include <string>

class SQLiteDB2;
class WriteableDBRecord;
class WriteableDBTable2;

// Saves that failed on a file that cannot be written just now (a full disk, an I/O error, a
// read-only file). A failed record keeps its changes in memory and is written again before every
// later save on the same connection and at exit, so that the file catches up as soon as it can.
// The log says once per outage that progress is not being saved and why, and says when it is
// saved again.
class SaveRetry {
 public:
  // Writes the record's changes; the reason when that failed.
  using Write = std::function<std::optional<std::string>()>;

  // Gives every waiting save on the connection another try, unless a transaction is open (a
  // retry would be undone with it), then saves the record through write.
  static void Save(SQLiteDB2& database, const WriteableDBTable2& table, WriteableDBRecord& record,
                   Write write);
  // Tries every waiting save on the connection again; the number still waiting.
  static int RetryWaiting(SQLiteDB2& database);
  // The table is going away with its records.
  static void Forget(const WriteableDBTable2& table);
};
