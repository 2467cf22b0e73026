/*
 * Runs the SQLite wrapper against a real database file and compares results, raised messages and
 * the SQL that reaches SQLite. The fixture opens the file and makes one table before each test,
 * and the tests share nothing else. Statements take two routes: numbered placeholders are filled
 * into the SQL text, while question marks are bound as values. Queries follow a fixed order of
 * prepare, bind, step, read and release, with a reset allowing another round. Transactions are
 * counted by depth, so only the outermost begin and end reach SQLite.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "game/persistence/SQLiteDB2.h"
#include "game/persistence/SQLiteException.h"
#include "game/persistence/UserDBTestSupport.h"
#include "support/TestPaths.h"

namespace {
using Statements = std::vector<std::string>;

class SQLiteDB2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    path = (TestPaths::FreshDir("sqlite") / "t.db").string();
    db.Open(path, true);
    // Column v has no declared type, so SQLite keeps each value in the storage class it was
    // inserted with. The type checks depend on this: 'text' stays text and 5 stays an integer in
    // the same column.
    db.Exec("CREATE TABLE t (k INTEGER PRIMARY KEY, v);");
  }

  // Turns a raised SQLiteException into its text. When nothing is raised it returns a marker that
  // matches no expected message, so a missing failure shows up as a plain mismatch. Exceptions of
  // other types pass through.
  std::string MessageOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const SQLiteException& error) {
      return error.what();
    }
    return "<no error>";
  }

  std::string path;
  SQLiteDB2 db;
};

TEST_F(SQLiteDB2Test, TextArgumentWithApostropheIsDoubledInTheStatementAndStoredSingle) {
  // The trace starts after SetUp has created the table, so its list begins with this test's own
  // statement.
  StatementTrace trace(db.handle());
  // The quotes around {1} belong to the template. The argument only has its apostrophe doubled,
  // which SQLite reads back as one inside a literal.
  db.Exec("INSERT INTO t (k, v) VALUES({0}, '{1}');", {7, "it's"});
  EXPECT_EQ(trace.statements, (Statements{"INSERT INTO t (k, v) VALUES(7, 'it''s');"}));
  auto query = db.PrepareQuery("SELECT v FROM t WHERE k = 7;");
  ASSERT_TRUE(query->Step());
  EXPECT_EQ(query->GetString("v"), "it's");
  query->Release();
}

TEST_F(SQLiteDB2Test, ExecCountsTheRowsAStatementChanged) {
  EXPECT_EQ(db.Exec("UPDATE t SET v = 'x' WHERE k = 1;"), 0) << "no row matches";
  EXPECT_EQ(db.Exec("INSERT INTO t (k, v) VALUES(1, 'a');"), 1);
  // The insert just before changed one row, so a count left over from it would show here as 1
  // instead of 0.
  EXPECT_EQ(db.Exec("INSERT OR IGNORE INTO t (k, v) VALUES(1, 'b');"), 0) << "existing key";
  EXPECT_EQ(db.Exec("UPDATE t SET v = 'x' WHERE k = 1;"), 1);
}

// Depth goes 0, 1, 2 on the two begins and 2, 1, 0 on the two ends. BEGIN is sent on the step from
// 0 to 1 and COMMIT on the step from 1 to 0.
TEST_F(SQLiteDB2Test, NestedTransactionsSendOneBeginAndOneCommitAtTheOutermostEnd) {
  StatementTrace trace(db.handle());
  db.BeginTransaction();
  db.BeginTransaction();
  db.Exec("INSERT INTO t (k, v) VALUES(1, 'a');");
  db.EndTransaction();
  EXPECT_EQ(trace.statements.back(), "INSERT INTO t (k, v) VALUES(1, 'a');")
      << "inner end only counts";
  db.EndTransaction();
  EXPECT_EQ(trace.statements,
            (Statements{"BEGIN;", "INSERT INTO t (k, v) VALUES(1, 'a');", "COMMIT;"}));
  EXPECT_EQ(db.TransactionDepth(), 0);
}

TEST_F(SQLiteDB2Test, EveryFailureRaisesItsFixedMessage) {
  // One row holds text and the other an integer, so each typed getter below can be pointed at a
  // row of the wrong type: GetString at row 2, the others at row 1.
  db.Exec("INSERT INTO t (k, v) VALUES(1, 'text');");
  db.Exec("INSERT INTO t (k, v) VALUES(2, 5);");
  // Returns the query already stepped onto its row, because the getters read the current row.
  auto rowOf = [this](int k) {
    auto query = db.PrepareQuery("SELECT k, v FROM t WHERE k = {0};", {k});
    query->Step();
    return query;
  };
  // Stays without a connection throughout, as both of its Open calls are expected to fail. That
  // makes it fit for the "not ready" cases.
  SQLiteDB2 closed;
  const std::string missing = TestPaths::FreshDir("sqlite-missing").string() + "/none.db";
  // Treats the absent none.db as a folder, so opening fails even when creating the file is
  // allowed.
  const std::string unreachable = missing + "/deeper/x.db";
  struct Case {
    std::function<void()> action;
    std::string message;
  };
  // The bind cases use index 5 on a statement with one parameter. SQLite numbers parameters from
  // 1, so 5 is out of range for every kind of value.
  std::vector<Case> cases = {
      {[&] { db.Open(path, true); }, "DB: '" + path + "' already opened"},
      {[&] { closed.Open(missing, false); }, "DB: '" + missing + "' no such db"},
      {[&] { closed.Open(unreachable, true); }, "DB: '" + unreachable + "' open error"},
      {[&] { closed.BeginTransaction(); }, "DB: not ready"},
      {[&] { closed.EndTransaction(); }, "DB: not ready"},
      {[&] { db.EndTransaction(); }, "DB: unexpected EndTransaction"},
      {[&] { db.RollbackTransaction(); }, "DB: unexpected RollbackTransaction"},
      {[&] {
         // Two begins bring the depth to 2, where a rollback is refused. The transaction is still
         // open afterwards, and the abort in the loop below clears it.
         db.BeginTransaction();
         db.BeginTransaction();
         db.RollbackTransaction();
       },
       "DB: you can't use nested rollback"},
      {[&] { db.Exec("SELEC 1;"); },
       "Error with prepare query! error:near \"SELEC\": syntax error"},
      {[&] { db.Exec("INSERT INTO t (k, v) VALUES(1, 'again');"); },
       "SQLite step fail! error: UNIQUE constraint failed: t.k"},
      {[&] { rowOf(1)->GetFieldIndex("nope"); }, "SQLite unknown field name: nope"},
      {[&] { rowOf(2)->GetString("v"); }, "SQLite wrong field type (expecting string) : v"},
      {[&] { rowOf(1)->GetInt("v"); }, "SQLite wrong field type (expecting int) : v"},
      {[&] { rowOf(1)->GetLong("v"); }, "SQLite wrong field type (expecting long) : v"},
      {[&] { rowOf(1)->GetFloat("v"); }, "SQLite wrong field type (expecting float) : v"},
      {[&] { rowOf(1)->GetDouble("v"); }, "SQLite wrong field type (expecting double) : v"},
      {[&] { rowOf(1)->GetBlob("v"); }, "SQLite wrong field type (expecting byte[]) : v"},
      {[&] { db.PrepareQuery("SELECT ?;")->BindAt(std::string("x"), 5); },
       "SQLite fail to bind string with error: column index out of range"},
      {[&] { db.PrepareQuery("SELECT ?;")->BindAt(int32_t{1}, 5); },
       "SQLite fail to bind integer with error: column index out of range"},
      {[&] { db.PrepareQuery("SELECT ?;")->BindAt(int64_t{1}, 5); },
       "SQLite fail to bind integer64 with error: column index out of range"},
      {[&] { db.PrepareQuery("SELECT ?;")->BindAt(1.5, 5); },
       "SQLite fail to bind double with error: column index out of range"},
      {[&] { db.PrepareQuery("SELECT ?;")->BindAt(std::vector<uint8_t>{1}, 5); },
       "SQLite fail to bind blob with error: column index out of range"},
      {[&] { db.PrepareQuery("SELECT ?;")->BindNullAt(5); },
       "SQLite fail to bind null error: column index out of range"},
      {[&] {
         auto query = db.PrepareQuery("INSERT INTO t (k, v) VALUES(1, 'dup');");
         try {
           // This failure is swallowed on purpose: row 1 exists, so the step breaks the key.
           // sqlite3_reset then reports the failed step's error again, and Release is what raises
           // the expected message.
           query->Step();
         } catch (const SQLiteException&) {
         }
         query->Release();
       },
       "Error with sqlite3_reset!"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MessageOf(c.action), c.message);
    // Brings the depth back to 0 so that no case runs inside a transaction left by the one before.
    // It is also called when none is open, which must raise nothing.
    db.AbortTransaction();
  }
  EXPECT_TRUE(db.IsOpen()) << "a second open leaves the connection open";
}

TEST_F(SQLiteDB2Test, ColumnTypesAreReadForEveryRow) {
  db.Exec("INSERT INTO t (k, v) VALUES(1, 'text');");
  db.Exec("INSERT INTO t (k, v) VALUES(2, 5);");
  auto query = db.PrepareQuery("SELECT v FROM t ORDER BY k;");
  ASSERT_TRUE(query->Step());
  EXPECT_EQ(query->GetString("v"), "text");
  // Moves from a text value to an integer in the same column. Types remembered from the first row
  // would let GetString pass here and make GetInt fail.
  ASSERT_TRUE(query->Step());
  EXPECT_EQ(MessageOf([&] { query->GetString("v"); }),
            "SQLite wrong field type (expecting string) : v");
  EXPECT_EQ(query->GetInt("v"), 5);
  EXPECT_FALSE(query->Step());
  EXPECT_EQ(MessageOf([&] { query->GetString("v"); }),
            "SQLite wrong field type (expecting string) : v")
      << "the last row's types stay after the end";
  query->Release();
}

TEST_F(SQLiteDB2Test, BoundValuesOfEveryKindReadBack) {
  const std::vector<uint8_t> bytes = {0, 1, 255};
  db.Exec("CREATE TABLE kinds (a, b, c, d, e, f);");
  // The first, empty list is for numbered placeholders; the second holds the bound values in
  // parameter order. One shifted left by 40 does not fit in 32 bits, and the blob's zero byte
  // would expose any code that stops at a terminator.
  db.Exec("INSERT INTO kinds VALUES(?, ?, ?, ?, ?, ?);", {},
          {nullptr, std::string("it's"), int32_t{-7}, int64_t{1} << 40, 2.5, bytes});
  auto query = db.PrepareQuery("SELECT * FROM kinds;");
  ASSERT_TRUE(query->Step());
  EXPECT_TRUE(query->IsNULL("a"));
  EXPECT_EQ(query->GetString("b"), "it's");
  EXPECT_EQ(query->GetInt("c"), -7);
  EXPECT_EQ(query->GetLong("d"), int64_t{1} << 40);
  EXPECT_EQ(query->GetDouble("e"), 2.5);
  // 2.5 is exact in both float and double, so plain equality is enough.
  EXPECT_EQ(query->GetFloat("e"), 2.5f);
  EXPECT_EQ(query->GetBlob("f"), bytes);
  // 4 is SQLite's code for a blob.
  EXPECT_EQ(query->GetFieldType("f"), 4);
  EXPECT_EQ(query->Names(), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
  query->Release();
}

TEST_F(SQLiteDB2Test, ResetRewindsAndBindsFromTheFirstParameterAgain) {
  auto query = db.PrepareQuery("SELECT ? AS a, ? AS b;");
  query->Bind(int32_t{1});
  query->Bind(int32_t{2});
  ASSERT_TRUE(query->Step());
  EXPECT_EQ(query->GetInt("b"), 2);
  // Bind fills the next parameter, so after two calls the position must return to the first.
  // Otherwise the 3 would go to a third parameter that does not exist.
  query->Reset();
  query->Bind(int32_t{3});
  // BindAt counts from 1, so this replaces the 2 that b held in the first round.
  query->BindAt(int32_t{9}, 2);
  ASSERT_TRUE(query->Step());
  EXPECT_EQ(query->GetInt("a"), 3);
  EXPECT_EQ(query->GetInt("b"), 9);
  query->Release();
}

TEST_F(SQLiteDB2Test, CloseFinalizesUnreleasedQueriesAndASecondCloseDoesNothing) {
  // This query and the kept insert below are both alive when Close runs. SQLite does not fully let
  // go of a connection with unfinalized statements, so Close has to finalize them itself.
  auto kept = db.PrepareQuery("SELECT k FROM t;");
  db.ExecCached("INSERT INTO t (k, v) VALUES(?, ?);", {int32_t{1}, std::string("a")});
  db.Close();
  EXPECT_FALSE(db.IsOpen());
  EXPECT_TRUE(kept->IsReleased());
  // The owner may still release its query after Close, which must not finalize the statement
  // twice.
  kept->Release();
  db.Close();
  EXPECT_FALSE(db.IsOpen());
}

TEST_F(SQLiteDB2Test, KeptStatementsAreRewoundAfterEachUseSoNoReadStaysOpen) {
  for (int k = 1; k <= 3; ++k) {
    // The SQL text is the same in every pass and only the bound values differ, so one kept
    // statement serves all three rows.
    db.ExecCached("INSERT INTO t (k, v) VALUES(?, ?);", {k, std::string("v") + std::to_string(k)});
  }
  std::vector<std::string> seen;
  db.ForEachRow("SELECT v FROM t WHERE k >= ? ORDER BY k;", {2},
                [&](const SQLiteQuery2& row) { seen.push_back(row.GetString("v")); });
  EXPECT_EQ(seen, (std::vector<std::string>{"v2", "v3"}));
  // Autocommit is off only inside an explicit transaction. A half-read statement does not show
  // here, which is why each statement is also checked below.
  EXPECT_TRUE(sqlite3_get_autocommit(db.handle())) << "no transaction left open";
  // Without a kept statement the loop below would have nothing to check and would pass.
  ASSERT_NE(sqlite3_next_stmt(db.handle(), nullptr), nullptr) << "the statement is kept";
  for (sqlite3_stmt* s = sqlite3_next_stmt(db.handle(), nullptr); s;
       s = sqlite3_next_stmt(db.handle(), s)) {
    EXPECT_FALSE(sqlite3_stmt_busy(s)) << sqlite3_sql(s);
  }
}

TEST_F(SQLiteDB2Test, AbortRollsBackAtAnyDepthAndRunsTheUndosInReverse) {
  std::vector<int> undone;
  db.BeginTransaction();
  db.Exec("INSERT INTO t (k, v) VALUES(1, 'a');");
  db.OnRollback([&] { undone.push_back(1); });
  db.BeginTransaction();
  db.OnRollback([&] { undone.push_back(2); });
  // Called at depth 2, where RollbackTransaction would refuse. One call drops both levels and runs
  // the undos newest first.
  db.AbortTransaction();
  EXPECT_EQ(db.TransactionDepth(), 0);
  EXPECT_EQ(undone, (std::vector<int>{2, 1}));
  EXPECT_EQ(db.Exec("UPDATE t SET v = 'b' WHERE k = 1;"), 0) << "the insert was rolled back";

  db.BeginTransaction();
  db.OnRollback([&] { undone.push_back(3); });
  db.EndTransaction();
  // This transaction registers no undo. If the commit had left the third one in the list, this
  // rollback would run it and add a 3.
  db.BeginTransaction();
  db.RollbackTransaction();
  EXPECT_EQ(undone, (std::vector<int>{2, 1})) << "a commit forgets its undos";
}

TEST_F(SQLiteDB2Test, BackupCopiesTheCommittedDatabase) {
  // In this mode a committed row can still be in the log beside the main file while the connection
  // is open, so the backup must take in more than the main file's bytes.
  db.Exec("PRAGMA journal_mode=WAL;");
  db.Exec("INSERT INTO t (k, v) VALUES(1, 'kept');");
  const std::string copy = path + ".copy";
  db.BackupTo(copy);
  RawFile raw(copy);
  EXPECT_EQ(raw.Column("SELECT v FROM t;"), (std::vector<std::string>{"kept"}));
}
}  // namespace
