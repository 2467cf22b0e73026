/*
 * Marks a level number as completed in one run, reads the stored fields after that run has ended,
 * then loads the file in a second run to see the flag again. Levels that were not set read as not
 * completed.
 */
#include <gtest/gtest.h>

#include "game/persistence/UserCompletedLevelNumberTable.h"
#include "game/persistence/UserDBTestSupport.h"

namespace {
class UserCompletedLevelNumberTableTest : public UserDBRunTest {};

TEST_F(UserCompletedLevelNumberTableTest, ALevelNumberIsCompletedOnlyOnceSetAndStaysSo) {
  StartRunAndLoad();
  auto& table = *UserDBManager::userCompletedLevelNumberTable;
  EXPECT_FALSE(table.GeIsCompletedOfLevelNumber(7));
  table.SetCompletedLevelNumber(7, true);
  EXPECT_TRUE(table.GeIsCompletedOfLevelNumber(7));
  EndRun();
  {
    RawFile raw(DbPath());
    // The level number serves as the record's id and is also stored as a field, and the flag is
    // stored as text.
    EXPECT_EQ(raw.Value("UserCompletedLevelNumber", 7, "Lvl Number"), "7");
    EXPECT_EQ(raw.Value("UserCompletedLevelNumber", 7, "Lvl Is Completed"), "True");
    EXPECT_EQ(raw.Value("UserCompletedLevelNumber", 7, "id"), "7");
  }
  StartRunAndLoad();
  EXPECT_TRUE(UserDBManager::userCompletedLevelNumberTable->GeIsCompletedOfLevelNumber(7));
  EXPECT_FALSE(UserDBManager::userCompletedLevelNumberTable->GeIsCompletedOfLevelNumber(8));
  UserDBManager::userCompletedLevelNumberTable->SetCompletedLevelNumber(7, false);
  EXPECT_FALSE(UserDBManager::userCompletedLevelNumberTable->GeIsCompletedOfLevelNumber(7));
  // Setting the flag back to false is accepted and is not reported as an abusive change.
  EXPECT_FALSE(UserDBManager::userCompletedLevelNumberTable->WasAbuseChange());
}
}  // namespace
