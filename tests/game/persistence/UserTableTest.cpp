/*
 * Checks what the user and device tables hold after a first start, after a restart and after the
 * file was edited between runs. The first-run tests compare the stored rows with the defaults and
 * split the traced statements into transactions to see the order of the writes. The edit tests end
 * the run, change rows through a connection of their own and load again. The last test traces a
 * single changed switch to see how few rows a save touches.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/text/NumberText.h"
#include "game/foundation/DateTimeExtensions.h"
#include "game/persistence/UserDBTestSupport.h"
#include "game/persistence/UserTable.h"

namespace {
using Texts = std::vector<std::string>;

// Gives the field names of the rows a save tried to insert into the table, in the order sent. A
// row that exists is handled by the UPDATE sent before, so it does not show up here. The match
// covers the whole statement, and group 1 is the quoted field name.
Texts InsertedFields(const Texts& statements, const std::string& table) {
  const std::regex insert("^INSERT OR IGNORE INTO " + table +
                          R"( \(id, field, value\) VALUES\(\d+, '([^']*)', .*\);$)");
  Texts fields;
  std::smatch match;
  for (const auto& s : statements) {
    if (std::regex_match(s, match, insert)) fields.push_back(match[1]);
  }
  return fields;
}

class UserTableTest : public UserDBRunTest {};

TEST_F(UserTableTest, AFreshFileGetsTheFirstRunDefaultsAndTheDeviceId) {
  StartRun();
  // Taken before Init so that it is a lower bound for the creation time checked below.
  const double startSeconds = DateTimeExtensions::TotalSeconds(DateTime::Now());
  DBManager::Init(host);
  ASSERT_TRUE(harness->StepUntil([] { return UserDBManager::WasInited(); }, 30));
  // Read while the run is alive, to be compared with the file after EndRun.
  const std::string device = SystemInfo::deviceUniqueIdentifier();
  const std::string version = Application::version();
  const std::string language = ToString(Application::systemLanguage());
  EndRun();

  RawFile raw(DbPath());
  const std::pair<std::string, std::string> expected[] = {{"firstInitDone", "True"},
                                                          {"firstInitVersion", version},
                                                          {"flag1", "False"},
                                                          {"flag2", "False"},
                                                          {"isMusic", "True"},
                                                          {"isSound", "True"},
                                                          {"isVibration", "True"},
                                                          {"language", language},
                                                          {"isTutorialComplete", "False"},
                                                          {"isMenuTutorialComplete", "False"},
                                                          {"isMenuTutorialStarted", "False"},
                                                          {"showRateUsDateTime", "0"},
                                                          {"levelCompleteCount", "0"},
                                                          {"currentLevel", "1"},
                                                          {"hintsCount", "10"},
                                                          {"starsCount", "0"},
                                                          {"currentMetaArea", "0"},
                                                          {"isFirstPackLoaded", "False"},
                                                          {"currentLvlNumberFromPack", "0"},
                                                          {"id", "1"}};
  // Value gives an empty optional for a missing row, so a missing field fails here under its own
  // name.
  for (const auto& [field, text] : expected) EXPECT_EQ(raw.Value("User", 1, field), text) << field;
  const double created = NumberText::ParseDouble(*raw.Value("User", 1, "tableCreateTime")).value();
  EXPECT_GE(created, startSeconds);
  EXPECT_LT(created, startSeconds + 1) << "stamped with the local time of its creation";
  // Rows at id 0 belong to the table itself, such as the "rc" row, so they are left out when
  // looking for user records.
  EXPECT_EQ(raw.Column("SELECT DISTINCT id FROM User WHERE id > 0;"), Texts{"1"});
  EXPECT_EQ(raw.Value("UserDevice", 1, "deviceId"), device);
  EXPECT_EQ(raw.Value("UserDevice", 1, "id"), "1");
}

TEST_F(UserTableTest, TheNewRecordIsWrittenWithoutItsNullTextsThenTheDefaultsAdd) {
  StartRun();
  DBManager::Init(host);
  // The load is spread over frames: this step opens the file and the next one loads the user
  // table. The trace has to be attached between the two, when the connection exists but nothing of
  // the user has been written.
  harness->Step();
  ASSERT_NE(UserDBManager::database, nullptr) << "the file is open, the user table not loaded";
  ASSERT_EQ(UserDBManager::user, nullptr);
  StatementTrace trace(UserDBManager::database->handle());
  harness->Step();
  ASSERT_NE(UserDBManager::user, nullptr);
  std::vector<Texts> transactions;
  for (const auto& s : trace.statements) {
    // Each BEGIN starts a new group. Statements before the first one are dropped because they
    // belong to no transaction.
    if (s == "BEGIN;") transactions.emplace_back();
    if (!transactions.empty()) transactions.back().push_back(s);
  }
  // Drops the transactions that insert nothing into User, leaving the two this test is about.
  std::erase_if(transactions, [](const Texts& t) { return InsertedFields(t, "User").empty(); });
  ASSERT_EQ(transactions.size(), 2u) << "the new record, then the first-run defaults";
  const Texts created = InsertedFields(transactions[0], "User");
  EXPECT_EQ(std::count(created.begin(), created.end(), "firstInitVersion"), 0) << "still null";
  EXPECT_EQ(std::count(created.begin(), created.end(), "language"), 0) << "still null";
  // The record-count row comes after the record's own rows.
  EXPECT_EQ(created.back(), "rc");
  // Only rows that did not exist yet are inserted: the two texts that were null before, and the
  // hash row of the protected one. Language has no "h_" row, so it is not protected.
  EXPECT_EQ(InsertedFields(transactions[1], "User"),
            (Texts{"firstInitVersion", "h_firstInitVersion", "language"}));
}

TEST_F(UserTableTest, HintsCountAndLevelHintsSurviveARestart) {
  StartRunAndLoad();
  UserDBManager::user->Current().hintsCount = SafeInt(7);
  UserDBManager::user->Current().Save();
  UserDBManager::userLevelData->SaveLevelData(3, {.hints = 2});
  EndRun();
  StartRunAndLoad();
  EXPECT_EQ(UserDBManager::user->Current().hintsCount.GetValue(), 7);
  EXPECT_EQ(UserDBManager::userLevelData->GetLevelData(3).hints, 2);
  EXPECT_FALSE(UserDBManager::user->Current().isLocalBan);
}

TEST_F(UserTableTest, AUserTableEmptiedOutsideGetsANewRecordWithTheDefaults) {
  StartRunAndLoad();
  UserDBManager::user->Current().hintsCount = SafeInt(3);
  UserDBManager::user->Current().Save();
  EndRun();
  // Leaves the table and its id 0 rows in place, so the load finds a known table without a user
  // record.
  RawFile(DbPath()).Exec("DELETE FROM User WHERE id > 0;");
  StartRunAndLoad();
  EXPECT_EQ(UserDBManager::user->Current().id, 1);
  // The default of 10, not the saved 3, shows that the record is new.
  EXPECT_EQ(UserDBManager::user->Current().hintsCount.GetValue(), 10);
  EXPECT_TRUE(UserDBManager::user->Current().firstInitDone);
}

TEST_F(UserTableTest, ADeviceRecordWithoutAnIdGetsTheCurrentOne) {
  StartRunAndLoad();
  EndRun();
  // The record itself stays, so the load has to fill in the value of record 1 and not make another
  // record.
  RawFile(DbPath()).Exec("UPDATE UserDevice SET value = '' WHERE field = 'deviceId';");
  StartRunAndLoad();
  const std::string device = SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(UserDBManager::userDevice->Current().deviceId, device);
  EndRun();
  // The test does not save here, so finding the id in the file shows that the load stored it.
  EXPECT_EQ(RawFile(DbPath()).Value("UserDevice", 1, "deviceId"), device);
}

// A new record at every start would reset the profile at each launch and pile records up.
TEST_F(UserTableTest, ATableWhoseRecordIsNotAtIdOneKeepsUsingThatRecord) {
  StartRunAndLoad();
  UserDBManager::user->Current().currentLevel = SafeInt(7);
  UserDBManager::user->Current().Save();
  EndRun();
  // Changes the id column alone. The row of the field "id" still holds 1, yet the records load as
  // 5 and 2, so the column decides. The User update is limited to id 1 to keep the table's own
  // rows at id 0.
  RawFile(DbPath()).Exec(
      "UPDATE UserDevice SET id = 5; UPDATE UserDevice SET value = 'old' WHERE field = "
      "'deviceId'; UPDATE User SET id = 2 WHERE id = 1;");
  // The second start shows that the first one added no record 1 beside the moved one.
  for (int start = 0; start < 2; ++start) {
    StartRunAndLoad();
    EXPECT_EQ(UserDBManager::userDevice->Current().id, 5);
    EXPECT_EQ(UserDBManager::userDevice->Current().deviceId, "old");
    EXPECT_EQ(UserDBManager::user->Current().id, 2);
    EXPECT_EQ(UserDBManager::user->Current().currentLevel.GetValue(), 7);
    EXPECT_TRUE(harness->Logged("table User has no record 1; its record 2 is used"));
    EndRun();
  }
  RawFile raw(DbPath());
  EXPECT_EQ(raw.Column("SELECT DISTINCT id FROM User WHERE id > 0;"), Texts{"2"});
  EXPECT_EQ(raw.Column("SELECT DISTINCT id FROM UserDevice;"), Texts{"5"});
}

TEST_F(UserTableTest, AChangedSwitchRewritesItsRowAndHashRowOnly) {
  StartRunAndLoad();
  UserRecord& user = UserDBManager::user->Current();
  user.isVibration = false;
  // Attached after the change and right before the save, so that nothing but the save is recorded.
  StatementTrace trace(UserDBManager::database->handle());
  user.Save();
  Texts changed;
  const std::regex update(R"(^UPDATE OR IGNORE User SET .* AND field = '([^']*)';$)");
  std::smatch match;
  for (const auto& s : trace.statements) {
    if (std::regex_match(s, match, update)) changed.push_back(match[1]);
  }
  EXPECT_EQ(changed, (Texts{"isVibration", "h_isVibration"}));
  // BEGIN, the update of the value, the update of its hash and COMMIT make four. Both rows exist,
  // so no INSERT follows.
  EXPECT_EQ(trace.statements.size(), 4u) << "with the transaction bracket";
}
}  // namespace
