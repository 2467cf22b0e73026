/*
 * Checks the hash rows that the user database keeps beside its values. A test starts a run, ends
 * it, reads or edits the raw file between runs, then loads again and looks at each table's
 * WasAbuseChange and the player's isLocalBan. A digest covers a value, its name and the device
 * identifier stored in the file, so a value and its hash row have to change together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/device/SystemInfo.h"
#include "game/persistence/IntegrityRows.h"
#include "game/persistence/UserDBTestSupport.h"

namespace {
using Texts = std::vector<std::string>;

class IntegrityRowsTest : public UserDBRunTest {
 protected:
  // Dereferences the stored value, so a run must have written the device row before this is
  // called.
  std::string DeviceId() { return *RawFile(DbPath()).Value("UserDevice", 1, "deviceId"); }
};

TEST_F(IntegrityRowsTest, TheDigestIsSha1InLowerCaseHex) {
  EXPECT_EQ(IntegrityRows::GetHash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(IntegrityRows::GetHash(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST_F(IntegrityRowsTest, AFreshFileHoldsTheDigestsOfCountNameAndDevice) {
  StartRunAndLoad();
  EndRun();
  const std::string device = DeviceId();
  ASSERT_FALSE(device.empty());
  RawFile raw(DbPath());
  // The count row sits at id 0 and covers the number of records, the table name and the device,
  // here 1, User and the identifier.
  EXPECT_EQ(raw.Value("User", 0, "rc"), IntegrityRows::GetHash("1User" + device));
  EXPECT_EQ(raw.Value("User", 1, "profico"), IntegrityRows::GetHash("01User" + device));
  // A column's digest joins value, column name and device in that order. With the name included,
  // two columns that both hold True still get different digests.
  EXPECT_EQ(raw.Value("User", 1, "h_isMusic"), IntegrityRows::GetHash("TrueisMusic" + device));
  EXPECT_EQ(raw.Value("User", 1, "h_flag1"), IntegrityRows::GetHash("Falseflag1" + device));
  EXPECT_EQ(raw.Value("User", 1, "h_firstInitVersion"),
            IntegrityRows::GetHash(*raw.Value("User", 1, "firstInitVersion") + "firstInitVersion" +
                                   device));
  // In LIKE a bare underscore matches any one character; the escape makes it literal, so only
  // names that begin with h_ are listed.
  EXPECT_EQ(raw.Column("SELECT field FROM User WHERE field LIKE 'h|_%' ESCAPE '|' ORDER BY field;"),
            (Texts{"h_firstInitDone", "h_firstInitVersion", "h_flag1", "h_flag2",
                   "h_isMenuTutorialComplete", "h_isMenuTutorialStarted", "h_isMusic", "h_isSound",
                   "h_isTutorialComplete", "h_isVibration", "h_newAreaCanChange"}));
  EXPECT_EQ(
      raw.Column("SELECT COUNT(*) FROM UserDevice WHERE field <> 'deviceId' AND field <> 'id';"),
      Texts{"0"})
      << "the device table has no integrity rows";
  EXPECT_EQ(raw.Value("User", 1, "flag1"), "False") << "nothing failed";
}

TEST_F(IntegrityRowsTest, AnEditOutsideTheGameRollsTheColumnBackAndSetsTheLocalBanFlag) {
  struct Case {
    std::string name;
    std::string edit;
  };
  const Case cases[] = {
      {"changed value", "UPDATE User SET value = 'False' WHERE field = 'isMusic';"},
      {"deleted hash row", "DELETE FROM User WHERE field = 'h_isMusic';"},
      {"hash row without its column", "INSERT INTO User VALUES(1, 'h_ghost', 'x');"},
      {"record count", "DELETE FROM User WHERE id = 0;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty folder, or the flag stored by the case before would make this
    // one pass by itself.
    std::filesystem::remove_all(dataFolder);
    StartRunAndLoad();
    EndRun();
    RawFile(DbPath()).Exec(c.edit);

    StartRunAndLoad();
    EXPECT_TRUE(UserDBManager::user->WasAbuseChange());
    // True is the value from before the edit. Only the first case changes it, and there the load
    // has to bring it back.
    EXPECT_TRUE(UserDBManager::user->Current().isMusic);
    EXPECT_TRUE(UserDBManager::user->Current().isLocalBan);
    EndRun();
    // The ban flag is stored in column flag1, which a fresh file holds as False.
    EXPECT_EQ(RawFile(DbPath()).Value("User", 1, "flag1"), "True");
  }
}

TEST_F(IntegrityRowsTest, TheRolledBackValueFailsAgainUntilTheGameWritesAnother) {
  StartRunAndLoad();
  EndRun();
  RawFile(DbPath()).Exec("UPDATE User SET value = 'False' WHERE field = 'isSound';");
  StartRunAndLoad();
  EndRun();
  // The roll back happens in memory. The file keeps False beside the digest of True, so the next
  // load fails in the same way.
  EXPECT_EQ(RawFile(DbPath()).Value("User", 1, "isSound"), "False") << "not rewritten";
  StartRunAndLoad();
  EXPECT_TRUE(UserDBManager::user->WasAbuseChange());
  // In memory the value is True again after the roll back, so this counts as a change, and Save
  // writes the column and its digest together.
  UserDBManager::user->Current().isSound = false;
  UserDBManager::user->Current().Save();
  EndRun();
  StartRunAndLoad();
  EXPECT_FALSE(UserDBManager::user->WasAbuseChange());
  EXPECT_FALSE(UserDBManager::user->Current().isSound);
}

TEST_F(IntegrityRowsTest, RecordsAddedToALevelTableWithoutItsCountRowMarkThatTableAndStillLoad) {
  StartRunAndLoad();
  UserDBManager::userLevelData->SaveLevelData(2, {.hints = 1});
  EndRun();
  // Adds record 99 as two rows but leaves the count digest as it was, so the number of records no
  // longer matches it.
  RawFile(DbPath()).Exec(
      "INSERT INTO UserLevelDataTable VALUES(99, 'hints', '3'), (99, 'id', '99');");
  StartRunAndLoad();
  EXPECT_TRUE(UserDBManager::userLevelData->WasAbuseChange());
  EXPECT_FALSE(UserDBManager::user->WasAbuseChange());
  EXPECT_EQ(UserDBManager::userLevelData->GetLevelData(99).hints, 3);
  // The user table itself passes its check, yet a mark on another table is enough to set the
  // player's flag.
  EXPECT_TRUE(UserDBManager::user->Current().isLocalBan);
}

TEST_F(IntegrityRowsTest, AllRecordsDeletedWithTheCountRowLeftPassesAndSoDoesACopiedFile) {
  StartRunAndLoad();
  UserDBManager::userLevelData->SaveLevelData(2, {.hints = 1});
  EndRun();
  // The condition spares the row at id 0, which holds the count digest.
  RawFile(DbPath()).Exec("DELETE FROM UserLevelDataTable WHERE id > 0;");

  // Another device: a data folder of its own, so another device identifier.
  const std::filesystem::path original = DbPath();
  // DbPath follows dataFolder, so the original path has to be taken before this assignment.
  dataFolder = TestPaths::FreshDir("userdb-other-device");
  std::filesystem::copy_file(original, DbPath());
  StartRunAndLoad();
  // The copied file still carries the first device's identifier. The digests are checked against
  // that stored one and not the running device's, so they still match.
  EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), UserDBManager::userDevice->Current().deviceId);
  for (WriteableDBTable2* table : UserDBManager::initedTables) {
    EXPECT_FALSE(table->WasAbuseChange()) << table->TableName();
  }
  EXPECT_FALSE(UserDBManager::user->Current().isLocalBan);
}

TEST_F(IntegrityRowsTest, AChangedProtectedColumnRewritesItsHashRowByUpdateOnly) {
  StartRunAndLoad();
  // Attached after loading, so the statements of the load itself are not in the list.
  StatementTrace trace(UserDBManager::database->handle());
  UserDBManager::user->Current().isMusic = false;
  UserDBManager::user->Current().Save();
  const std::string device = UserDBManager::userDevice->Current().deviceId.value();
  // The value and its digest go into one transaction, so the file cannot end up with just one of
  // them. An UPDATE changes rows that exist and adds none, so a save does not bring back a missing
  // hash row.
  EXPECT_EQ(
      trace.statements,
      (Texts{
          "BEGIN;", "UPDATE OR IGNORE User SET value = 'False' WHERE id = 1 AND field = 'isMusic';",
          "UPDATE OR IGNORE User SET value = '" + IntegrityRows::GetHash("FalseisMusic" + device) +
              "' WHERE id = 1 AND field = 'h_isMusic';",
          "COMMIT;"}));
}
}  // namespace
