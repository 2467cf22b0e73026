/*
 * Holds failed saves in one list shared by all connections and runs them again later. Outside a
 * transaction, Save first retries what waits on its connection; it then runs the new write and
 * adds or removes that record's entry. Entries are matched by the address of their connection,
 * table or record. An outage is logged on its first failure and again when the connection has
 * nothing waiting.
 */
#include "game/persistence/SaveRetry.h"

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "game/persistence/SQLiteDB2.h"
#include "game/persistence/WriteableDBTable2.h"

namespace {
// Holds bare pointers, so Forget must run before a table and its records are destroyed.
struct Waiting {
  SQLiteDB2* database;
  const WriteableDBTable2* table;
  WriteableDBRecord* record;
  SaveRetry::Write write;
};

std::vector<Waiting>& AllWaiting() {
  static std::vector<Waiting> waiting;
  return waiting;
}

bool AnyWaitingOn(const SQLiteDB2& database) {
  const auto& all = AllWaiting();
  return std::any_of(all.begin(), all.end(),
                     [&](const Waiting& w) { return w.database == &database; });
}

void SayWhenSavedAgain(const SQLiteDB2& database, bool wasWaiting) {
  if (wasWaiting && !AnyWaitingOn(database)) {
    Debug::LogWarning("DB: progress is saved again; every waiting change is in the file now");
  }
}
}  // namespace

void SaveRetry::Save(SQLiteDB2& database, const WriteableDBTable2& table, WriteableDBRecord& record,
                     Write write) {
  if (database.TransactionDepth() == 0) RetryWaiting(database);
  const bool wasWaiting = AnyWaitingOn(database);
  auto& all = AllWaiting();
  // Looked up after the retry, which replaces the list; the iterator also needs write to leave the
  // list alone.
  auto mine =
      std::find_if(all.begin(), all.end(), [&](const Waiting& w) { return w.record == &record; });
  const std::optional<std::string> failure = write();
  if (!failure) {
    if (mine != all.end()) all.erase(mine);
    SayWhenSavedAgain(database, wasWaiting);
    return;
  }
  if (!wasWaiting) {
    Debug::LogError(
        Format("DB: progress is not being saved: the save of record {0} of table {1} "
               "failed ({2}); every later save and the exit try again",
               record.id, table.TableName(), *failure));
  }
  // A record waits at most once; if already listed, its earlier write stays and runs on retry.
  if (mine == all.end()) all.push_back({&database, &table, &record, std::move(write)});
}

int SaveRetry::RetryWaiting(SQLiteDB2& database) {
  auto& all = AllWaiting();
  const bool wasWaiting = AnyWaitingOn(database);
  // Each write may fail again; the ones that fail stay, in their order.
  std::vector<Waiting> still;
  for (auto& waiting : all) {
    // A returned reason means failure, so the entry stays; entries of other connections are kept
    // without running their write.
    if (waiting.database != &database || waiting.write()) still.push_back(std::move(waiting));
  }
  all = std::move(still);
  SayWhenSavedAgain(database, wasWaiting);
  return static_cast<int>(std::count_if(all.begin(), all.end(),
                                        [&](const Waiting& w) { return w.database == &database; }));
}

void SaveRetry::Forget(const WriteableDBTable2& table) {
  auto& all = AllWaiting();
  std::erase_if(all, [&](const Waiting& w) { return w.table == &table; });
}
