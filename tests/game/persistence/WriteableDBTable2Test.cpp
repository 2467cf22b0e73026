/*
 * Checks the record store on a sample table that has a field of each type, stored as one row per
 * field. The tests save records, then look at the statements sent, at the file through another
 * connection, or at what a newly loaded table makes of it. Restart stands for a new run, so it
 * marks the point where memory is lost and the file alone counts. Failures are made with temporary
 * triggers, and outside edits with RawFile. Together the tests pin down that a save writes just
 * the fields whose text differs from what was last stored.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/persistence/RecordTable.h"
#include "game/persistence/SQLiteDB2.h"
#include "game/persistence/UserDBTestSupport.h"
#include "game/persistence/WriteableDBTable2.h"
#include "support/TestPaths.h"

namespace {
using Texts = std::vector<std::string>;

// Has a field for each kind of value the store can hold, with two of them protected by a hash row.
class SampleRecord : public WriteableDBRecord {
 public:
  using WriteableDBRecord::WriteableDBRecord;
  // The order of this list is the order in which a save writes the rows, and several tests depend
  // on it. The last argument of Protected is the text the field falls back to when its hash does
  // not fit.
  static const std::vector<DBField>& Fields() {
    static const std::vector<DBField> fields = {
        DBField("name", &SampleRecord::name),
        DBField("count", &SampleRecord::count),
        DBField("flag", &SampleRecord::flag),
        DBField("ratio", &SampleRecord::ratio),
        DBField("precise", &SampleRecord::precise),
        DBField("when", &SampleRecord::when),
        DBField("safeInt", &SampleRecord::safeInt),
        DBField("safeLong", &SampleRecord::safeLong),
        DBField("safeFloat", &SampleRecord::safeFloat),
        DBField("safeDouble", &SampleRecord::safeDouble),
        DBField::Protected("guarded", &SampleRecord::guarded, "True"),
        DBField::Protected("deadline", &SampleRecord::deadline, "MaxDateTime"),
        DBField("hints", &SampleRecord::hints),
    };
    return fields;
  }

  std::optional<std::string> name;
  int count = 0;
  bool flag = false;
  float ratio = 0;
  double precise = 0;
  DateTime when;
  SafeInt safeInt;
  SafeLong safeLong;
  SafeFloat safeFloat;
  SafeDouble safeDouble;
  // Starts as false while its fallback text is "True", so a fallback can be told apart from a
  // default.
  bool guarded = false;
  DateTime deadline;
  // The name begins like a hash row but lacks the underscore of "h_", so it must load as a plain
  // column.
  int hints = 0;
};

// The device id is the same text in every run, so that hashes written before a Restart still fit
// after it.
class SampleTable : public RecordTable<SampleRecord> {
 public:
  explicit SampleTable(SQLiteDB2& database)
      : RecordTable(database, "Sample", true, [] { return std::string("device-1"); }) {}
};

class WriteableDBTable2Test : public ::testing::Test {
 protected:
  // Clears the captured log so that HasLogged finds messages of this test alone, and stops the
  // echo because many tests cause errors on purpose.
  void SetUp() override {
    Debug::ClearCaptured();
    Debug::SetEcho(false);
    path = TestPaths::FreshDir("store") / "store.db";
    Restart();
  }
  void TearDown() override { Debug::SetEcho(true); }

  // A new run: the connection and the table are made anew and the table loads from the file.
  void Restart() {
    // The table was built on a reference to the database, so it has to go before the database is
    // replaced. Tests look their records up again afterwards, since those of the old table are
    // gone.
    table.reset();
    db = std::make_unique<SQLiteDB2>();
    db->Open(path.string(), true);
    // With a write-ahead log another connection can read the file while this one stays open, which
    // the RawFile checks rely on.
    db->Exec("PRAGMA journal_mode=WAL;");
    table = WriteableDBTable2::Load<SampleTable>(*db);
  }

  // The field names of the statements of a kind ("INSERT", "UPDATE"), in order.
  static Texts FieldsOf(const Texts& statements, const std::string& kind) {
    // The value part is matched loosely because it may hold quotes. The field name is taken from
    // the fixed end of the statement.
    static const std::regex update(R"(^UPDATE OR IGNORE Sample SET .* AND field = '([^']*)';$)");
    static const std::regex insert(
        R"(^INSERT OR IGNORE INTO Sample \(id, field, value\) VALUES\(\d+, '([^']*)', .*\);$)");
    Texts fields;
    std::smatch match;
    for (const auto& s : statements) {
      if (std::regex_match(s, match, kind == "INSERT" ? insert : update))
        fields.push_back(match[1]);
    }
    return fields;
  }

  std::filesystem::path path;
  // Declared before the table, so it is destroyed after it and the table's reference stays valid
  // until the end.
  std::unique_ptr<SQLiteDB2> db;
  std::unique_ptr<SampleTable> table;
};

TEST_F(WriteableDBTable2Test, AnEmptyFileGetsTheTableAndNoRecords) {
  EXPECT_EQ(table->Count(), 0);
  EXPECT_EQ(table->GetObjectById(1), nullptr);
  // Numbering starts at 1. The record is in memory only until it is saved.
  EXPECT_EQ(table->MakeNewObject().id, 1);
  RawFile raw(path);
  EXPECT_EQ(raw.Column("SELECT name FROM sqlite_master WHERE type = 'table';"), Texts{"Sample"});
}

TEST_F(WriteableDBTable2Test, FirstSaveWritesEveryColumnInDeclarationOrderWithIdLastThenNothing) {
  SampleRecord& record = table->MakeNewObject();
  record.name = "first";
  StatementTrace trace(db->handle());
  record.Save();
  EXPECT_EQ(trace.statements.front(), "BEGIN;");
  EXPECT_EQ(trace.statements.back(), "COMMIT;");
  // The update finds no row, so the insert of the same field follows. A row that exists would need
  // the update alone.
  EXPECT_EQ(trace.statements[1],
            "UPDATE OR IGNORE Sample SET value = 'first' WHERE id = 1 AND field = 'name';");
  EXPECT_EQ(trace.statements[2],
            "INSERT OR IGNORE INTO Sample (id, field, value) VALUES(1, 'name', 'first');");
  // Each protected field brings its hash row and then the protected-field count, "profico". That
  // row is inserted for "guarded" and just updated for "deadline", which is why it appears once
  // here and twice among the updates. The record count "rc" closes the first save.
  EXPECT_EQ(FieldsOf(trace.statements, "INSERT"),
            (Texts{"name", "count", "flag", "ratio", "precise", "when", "safeInt", "safeLong",
                   "safeFloat", "safeDouble", "guarded", "h_guarded", "profico", "deadline",
                   "h_deadline", "hints", "id", "rc"}));
  EXPECT_EQ(FieldsOf(trace.statements, "UPDATE"),
            (Texts{"name", "count", "flag", "ratio", "precise", "when", "safeInt", "safeLong",
                   "safeFloat", "safeDouble", "guarded", "h_guarded", "profico", "deadline",
                   "h_deadline", "profico", "hints", "id", "rc"}))
      << "every row is tried as an update first";

  trace.statements.clear();
  record.Save();
  EXPECT_EQ(trace.statements, Texts{}) << "a save without a change sends nothing";

  // A save compares texts with those last stored, so what happened to the field in between leaves
  // no trace.
  record.count = 3;
  record.count = 0;
  record.Save();
  EXPECT_EQ(trace.statements, Texts{}) << "a field changed and changed back is no change";

  record.safeInt = SafeInt(0);
  record.Save();
  EXPECT_EQ(trace.statements, Texts{}) << "a masked number masked anew keeps its text";
}

TEST_F(WriteableDBTable2Test, EveryFieldTypeIsStoredAsItsTextAndLoadsBack) {
  SampleRecord& record = table->MakeNewObject();
  record.name = "Lili's 'quoted' name";
  record.count = -5;
  record.flag = true;
  // Stored with seven significant digits as 1.234568E+07, so it loads back as 12345680 and not as
  // the number set here.
  record.ratio = 12345678.0f;
  record.precise = 0.1;
  // Dates are stored as whole seconds since the start of year 1: 738885 days of 86400 seconds give
  // 63839664000.
  record.when = DateTime(2024, 1, 1);
  record.safeInt = SafeInt(42);
  // Needs more than 32 bits, so a path that narrowed it to an int would show up.
  record.safeLong = SafeLong(int64_t{1} << 40);
  record.safeFloat = SafeFloat(2.5f);
  record.safeDouble = SafeDouble(0.25);
  record.guarded = true;
  record.deadline = DateTime(2030, 6, 1, 12, 30, 15);
  record.hints = 4;
  record.Save();

  RawFile raw(path);
  const std::pair<std::string, std::string> expected[] = {{"name", "Lili's 'quoted' name"},
                                                          {"count", "-5"},
                                                          {"flag", "True"},
                                                          {"ratio", "1.234568E+07"},
                                                          {"precise", "0.1"},
                                                          {"when", "63839664000"},
                                                          {"safeInt", "42"},
                                                          {"safeLong", "1099511627776"},
                                                          {"safeFloat", "2.5"},
                                                          {"safeDouble", "0.25"},
                                                          {"guarded", "True"},
                                                          {"deadline", "64042144215"},
                                                          {"hints", "4"},
                                                          {"id", "1"}};
  for (const auto& [field, text] : expected)
    EXPECT_EQ(raw.Value("Sample", 1, field), text) << field;

  Restart();
  SampleRecord* loaded = table->GetObjectById(1);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->name, "Lili's 'quoted' name");
  EXPECT_EQ(loaded->count, -5);
  EXPECT_TRUE(loaded->flag);
  EXPECT_EQ(loaded->ratio, 12345680.0f);
  EXPECT_EQ(loaded->precise, 0.1);
  EXPECT_EQ(loaded->when, DateTime(2024, 1, 1));
  EXPECT_EQ(loaded->safeInt.GetValue(), 42);
  EXPECT_EQ(loaded->safeLong.GetValue(), int64_t{1} << 40);
  EXPECT_EQ(loaded->safeFloat.GetValue(), 2.5f);
  EXPECT_EQ(loaded->safeDouble.GetValue(), 0.25);
  EXPECT_TRUE(loaded->guarded);
  EXPECT_EQ(loaded->deadline, DateTime(2030, 6, 1, 12, 30, 15));
  EXPECT_EQ(loaded->hints, 4) << "\"hints\" is a column, not a hash row";
  EXPECT_FALSE(table->WasAbuseChange());
}

TEST_F(WriteableDBTable2Test, ANullStringHasNoRowAndIsNullAgainAfterARestart) {
  // Saved without setting a field, so the name is still null and the date is still the earliest
  // one.
  table->MakeNewObject().Save();
  RawFile raw(path);
  EXPECT_EQ(raw.Value("Sample", 1, "name"), std::nullopt);
  EXPECT_EQ(raw.Value("Sample", 1, "when"), "0") << "the earliest date";
  Restart();
  EXPECT_EQ(table->GetObjectById(1)->name, std::nullopt);
  EXPECT_EQ(table->GetObjectById(1)->when, DateTime::MinValue());
}

TEST_F(WriteableDBTable2Test, RowsOfUnknownColumnsAreIgnoredAndKeptAndMissingRowsKeepDefaults) {
  SampleRecord& record = table->MakeNewObject();
  record.count = 8;
  record.hints = 2;
  record.Save();
  {
    RawFile raw(path);
    // No field of the record has this name, as after a column was dropped from the class.
    raw.Exec("INSERT INTO Sample VALUES(1, 'retired', 'x');");
    raw.Exec("DELETE FROM Sample WHERE id = 1 AND field = 'hints';");
  }
  Restart();
  SampleRecord* loaded = table->GetObjectById(1);
  EXPECT_EQ(loaded->count, 8);
  EXPECT_EQ(loaded->hints, 0) << "no row: the class default";
  // The value is the default already. The save writes it because no stored text is known for the
  // field, not because it changed.
  loaded->hints = 0;
  StatementTrace trace(db->handle());
  loaded->Save();
  EXPECT_EQ(FieldsOf(trace.statements, "INSERT"), Texts{"hints"}) << "the missing row is written";
  RawFile raw(path);
  EXPECT_EQ(raw.Value("Sample", 1, "retired"), "x") << "never deleted";
}

TEST_F(WriteableDBTable2Test, OneBadValueKeepsItsDefaultIsLoggedAndTheRestLoads) {
  SampleRecord& record = table->MakeNewObject();
  record.name = "kept";
  record.count = 8;
  record.flag = true;
  record.when = DateTime(2024, 1, 1);
  record.ratio = 1.5f;
  record.Save();
  {
    RawFile raw(path);
    // Four ways for a value to be unreadable: text that is no number, a null, a number beyond the
    // range of dates, and a blob. The name is left intact to show that the record still loads.
    raw.Exec("UPDATE Sample SET value = 'eight' WHERE field = 'count';");
    raw.Exec("UPDATE Sample SET value = NULL WHERE field = 'flag';");
    raw.Exec("UPDATE Sample SET value = '1e300' WHERE field = 'when';");
    raw.Exec("UPDATE Sample SET value = x'00ff' WHERE field = 'ratio';");
  }
  Restart();
  SampleRecord* loaded = table->GetObjectById(1);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->name, "kept");
  EXPECT_EQ(loaded->count, 0);
  EXPECT_FALSE(loaded->flag);
  EXPECT_EQ(loaded->when, DateTime::MinValue());
  EXPECT_EQ(loaded->ratio, 0.0f);
  for (const char* column : {"count", "flag", "when", "ratio"}) {
    EXPECT_TRUE(Debug::HasLogged(
        std::string("DB: column ") + column + " of record 1 in table Sample", LogType::Error))
        << column;
  }
  StatementTrace trace(db->handle());
  loaded->Save();
  // The order is that of the field list, not of the edits above. The name is missing because its
  // row was good.
  EXPECT_EQ(FieldsOf(trace.statements, "UPDATE"), (Texts{"count", "flag", "ratio", "when"}))
      << "the defaults replace exactly the bad rows";
}

TEST_F(WriteableDBTable2Test, AFailedStatementMidSaveRollsBackAndTheNextSaveWritesBoth) {
  SampleRecord& record = table->MakeNewObject();
  record.name = "a";
  record.count = 1;
  record.Save();

  // Name and count come before flag in the field list, so their updates have already run when this
  // one fails. That makes the rollback visible.
  db->Exec(
      "CREATE TEMP TRIGGER fail_flag BEFORE UPDATE ON Sample WHEN NEW.field = 'flag' "
      "BEGIN SELECT RAISE(ABORT, 'injected'); END;");
  record.name = "b";
  record.count = 2;
  record.flag = true;
  record.guarded = true;
  record.Save();
  EXPECT_TRUE(Debug::HasLogged(
      "DB: progress is not being saved: the save of record 1 of table Sample failed (SQLite step "
      "fail! error: injected)",
      LogType::Error));
  EXPECT_EQ(db->TransactionDepth(), 0);
  {
    RawFile raw(path);
    EXPECT_EQ(raw.Value("Sample", 1, "count"), "1") << "the earlier columns were rolled back";
  }

  db->Exec("DROP TRIGGER fail_flag;");
  // A further change after the failure, so the next save has to carry both the lost fields and the
  // new one.
  record.hints = 6;
  StatementTrace trace(db->handle());
  record.Save();
  // The hash row of "guarded" exists since the first save, so it is updated and the
  // protected-field count is left alone.
  EXPECT_EQ(FieldsOf(trace.statements, "UPDATE"),
            (Texts{"name", "count", "flag", "guarded", "h_guarded", "hints"}))
      << "the failed save's columns are written again";

  Restart();
  SampleRecord* loaded = table->GetObjectById(1);
  EXPECT_EQ(loaded->name, "b");
  EXPECT_EQ(loaded->count, 2);
  EXPECT_TRUE(loaded->flag);
  EXPECT_TRUE(loaded->guarded);
  EXPECT_EQ(loaded->hints, 6);
  EXPECT_FALSE(table->WasAbuseChange());
}

TEST_F(WriteableDBTable2Test, AFailedFirstSaveLeavesTheRecordNewSoTheRetryCountsIt) {
  // The id is the last of the record's own rows, so the save fails after the others were inserted,
  // and all of them must be undone.
  db->Exec(
      "CREATE TEMP TRIGGER fail_id BEFORE INSERT ON Sample WHEN NEW.field = 'id' "
      "BEGIN SELECT RAISE(ABORT, 'injected'); END;");
  SampleRecord& record = table->MakeNewObject();
  record.count = 4;
  record.Save();
  {
    RawFile raw(path);
    EXPECT_EQ(raw.Column("SELECT COUNT(*) FROM Sample;"), Texts{"0"});
  }
  db->Exec("DROP TRIGGER fail_id;");
  // No field has changed since the failure. The record must still count as new, or the
  // record-count row would be skipped and the next load would see a mismatch.
  record.Save();
  Restart();
  EXPECT_EQ(table->GetObjectById(1)->count, 4);
  EXPECT_FALSE(table->WasAbuseChange()) << "the retry wrote the record-count row";
}

TEST_F(WriteableDBTable2Test, ASaveUndoneWithItsOuterTransactionIsWrittenAgainByTheNextSave) {
  SampleRecord& record = table->MakeNewObject();
  record.Save();
  // The record's save runs inside this transaction, so its rows last only if the outer one
  // commits.
  db->BeginTransaction();
  record.count = 9;
  record.Save();
  db->AbortTransaction();
  // The value is still 9 in memory and the abort has taken its row back. The record must not take
  // 9 for stored, or this save would send nothing.
  record.Save();
  Restart();
  EXPECT_EQ(table->GetObjectById(1)->count, 9);
}

TEST_F(WriteableDBTable2Test, AProtectedValueEditedOutsideReadsAsItsRollbackText) {
  SampleRecord& record = table->MakeNewObject();
  record.guarded = false;
  record.deadline = DateTime(2025, 1, 1);
  record.Save();
  {
    RawFile raw(path);
    // Two kinds of edit: the deadline gets a value its hash does not fit, while "guarded" keeps
    // its value and loses its hash.
    raw.Exec("UPDATE Sample SET value = '1' WHERE field = 'deadline';");
    raw.Exec("DELETE FROM Sample WHERE field = 'h_guarded';");
  }
  Restart();
  EXPECT_TRUE(table->WasAbuseChange());
  SampleRecord* loaded = table->GetObjectById(1);
  EXPECT_TRUE(loaded->guarded) << "a missing hash row fails like a mismatch";
  EXPECT_EQ(loaded->deadline, DateTime(3000, 12, 31)) << "the far-future date of the token";

  StatementTrace trace(db->handle());
  loaded->Save();
  // The file still holds the edited rows at this point. Memory holds the fallback texts and treats
  // them as stored.
  EXPECT_EQ(trace.statements, Texts{}) << "the rolled-back text counts as saved";
  // Differs from the fallback "True", so it is written. The update of the hash row finds nothing
  // and an insert follows, which in turn updates the protected-field count.
  loaded->guarded = false;
  loaded->Save();
  EXPECT_EQ(FieldsOf(trace.statements, "INSERT"), (Texts{"h_guarded"}));
  EXPECT_EQ(FieldsOf(trace.statements, "UPDATE"), (Texts{"guarded", "h_guarded", "profico"}))
      << "a new hash row rewrites the protected-field-count row";
}

TEST_F(WriteableDBTable2Test, IdZeroIsLoggedAndNotLoadedBackAndAHeldIdIsRefused) {
  // Id 0 is where the table keeps its own rows, such as the record count. The save is logged as an
  // error but still writes the record.
  table->MakeNewObject(0).Save();
  EXPECT_TRUE(Debug::HasLogged("Cannot use id=0 in database", LogType::Error));
  // The first record with this id is still held by the table, so asking for it again throws and
  // does not hand out a second one.
  EXPECT_THROW(table->MakeNewObject(0), std::invalid_argument);
  {
    RawFile raw(path);
    EXPECT_EQ(raw.Value("Sample", 0, "id"), "0");
  }
  Restart();
  // Rows at id 0 are not turned into a record on loading, so what was saved there is out of reach
  // for the table.
  EXPECT_EQ(table->GetObjectById(0), nullptr);
  EXPECT_EQ(table->Count(), 0);
}

TEST_F(WriteableDBTable2Test, ASaveWhileTheFileIsClosedWritesNothing) {
  SampleRecord& record = table->MakeNewObject();
  record.Save();
  // From here on the change lives in memory alone. The record keeps its 5, and after the restart
  // the file gives back the 0 of the first save.
  db->Close();
  record.count = 5;
  record.Save();
  EXPECT_EQ(record.count, 5);
  Restart();
  EXPECT_EQ(table->GetObjectById(1)->count, 0);
}
}  // namespace
