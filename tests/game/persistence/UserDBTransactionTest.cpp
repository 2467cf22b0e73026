/*
 * Saves the user record and a meta row inside one UserDBTransaction and checks that the file gets
 * both changes or neither. A temporary trigger makes the second save fail, and a transaction left
 * without a commit covers the other way to lose the work. Results are read through a separate
 * connection, and the depth must be back at zero after each failure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/persistence/UserDBTestSupport.h"
#include "game/persistence/UserDBTransaction.h"

namespace {
class UserDBTransactionTest : public UserDBRunTest {
 protected:
  UserRecord& user() { return UserDBManager::user->Current(); }

  // The user's stars and meta row 1 changed and saved together.
  bool SaveBoth(int stars, bool done, bool& thirdRan) {
    UserDBTransaction transaction(UserDBManager::database.get());
    user().starsCount = SafeInt(stars);
    transaction.Save([this] { user().Save(); });
    transaction.Save([done] { UserDBManager::userMetaData->SaveMetaData(0, done); });
    thirdRan = false;
    transaction.Save([&thirdRan] { thirdRan = true; });
    return transaction.Commit();
  }

  // A fresh connection sees committed data alone, so an open or undone transaction can't pass for
  // a stored one. A missing row reads as "-".
  std::vector<std::string> Stored() {
    RawFile raw(DbPath());
    return {raw.Value("User", 1, "starsCount").value_or("-"),
            raw.Value("UserMetaDataTable", 1, "isDone").value_or("-")};
  }
};
}  // namespace

TEST_F(UserDBTransactionTest, SavesOfTwoRecordsReachTheFileTogetherOrNotAtAll) {
  StartRunAndLoad();
  bool thirdRan = false;
  EXPECT_TRUE(SaveBoth(3, true, thirdRan));
  EXPECT_TRUE(thirdRan);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"3", "True"}));

  // A TEMP trigger belongs to the connection that makes it, so it has to go through the game's
  // own. ABORT undoes the failing statement but leaves the transaction open, so the rollback is up
  // to the game.
  UserDBManager::database->Exec(
      "CREATE TEMP TRIGGER fail_row BEFORE UPDATE ON UserMetaDataTable WHEN NEW.field = 'isDone' "
      "BEGIN SELECT RAISE(ABORT, 'injected'); END;");
  EXPECT_FALSE(SaveBoth(5, false, thirdRan));
  EXPECT_FALSE(thirdRan) << "a save after the failure would commit on its own";
  EXPECT_EQ(UserDBManager::database->TransactionDepth(), 0);
  EXPECT_EQ(Stored(), (std::vector<std::string>{"3", "True"})) << "the first save is undone too";

  UserDBManager::database->Exec("DROP TRIGGER fail_row;");
  EXPECT_TRUE(SaveBoth(5, false, thirdRan)) << "the record store writes the undone save again";
  EXPECT_EQ(Stored(), (std::vector<std::string>{"5", "False"}));
}

TEST_F(UserDBTransactionTest, OneLeftOpenIsRolledBackAndOneWithoutAFileCommitsNothing) {
  StartRunAndLoad();
  {
    // The block ends without Commit, so the destructor has to undo the save.
    UserDBTransaction transaction(UserDBManager::database.get());
    user().starsCount = SafeInt(8);
    transaction.Save([this] { user().Save(); });
  }
  EXPECT_TRUE(
      Debug::HasLogged("DB: a transaction was left open and is rolled back", LogType::Error));
  EXPECT_EQ(UserDBManager::database->TransactionDepth(), 0);
  EXPECT_EQ(Stored()[0], "0");

  UserDBManager::Shutdown();
  UserDBTransaction closed(UserDBManager::database.get());
  bool ran = false;
  EXPECT_TRUE(closed.Save([&ran] { ran = true; }));
  EXPECT_TRUE(ran);
  EXPECT_TRUE(closed.Commit());
}
