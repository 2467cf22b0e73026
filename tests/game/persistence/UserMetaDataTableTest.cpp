/*
 * Checks that the done state of meta layers is kept by layer index, with index n stored as record
 * n + 1. One test reads layers that have no record and watches the statements this causes. The
 * other marks five layers, restarts the game and resets three of them to see that the rest keep
 * their state.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "game/persistence/UserDBTestSupport.h"
#include "game/persistence/UserMetaDataTable.h"

namespace {
using Texts = std::vector<std::string>;

class UserMetaDataTableTest : public UserDBRunTest {
 protected:
  UserMetaDataTable& meta() { return *UserDBManager::userMetaData; }
};

TEST_F(UserMetaDataTableTest, ReadingAFreshAreaSavesEveryLayerAsNotDoneAndRecountsEachTime) {
  StartRunAndLoad();
  // Attached after loading, so the statements seen are those of the three reads.
  StatementTrace trace(UserDBManager::database->handle());
  for (int layer = 0; layer < 3; ++layer) EXPECT_FALSE(meta().GetMetaData(layer).IsDone);
  int recounts = 0;
  for (const auto& s : trace.statements) {
    // The pattern fits the UPDATE form and not the INSERT, so a row that needs both is counted
    // once.
    if (std::regex_search(s, std::regex("field = 'rc';$"))) ++recounts;
  }
  EXPECT_EQ(recounts, 3);
  EndRun();
  RawFile raw(DbPath());
  EXPECT_EQ(raw.Column("SELECT id || ':' || value FROM UserMetaDataTable WHERE field = 'isDone' "
                       "ORDER BY id;"),
            (Texts{"1:False", "2:False", "3:False"}))
      << "layer index 0 is record 1";
}

TEST_F(UserMetaDataTableTest, ABoughtLayerIsDoneAfterARestartAndANewAreaResetsOnlyItsLayers) {
  StartRunAndLoad();
  for (int layer = 0; layer < 5; ++layer) meta().SaveMetaData(layer, true);
  EndRun();
  StartRunAndLoad();
  EXPECT_TRUE(meta().GetMetaData(3).IsDone);
  EXPECT_EQ(meta().GetObjectById(4)->IsDone, true);
  // Resets records 1 to 3. Records 4 and 5 are not touched and must still be done after the
  // restart.
  for (int layer = 0; layer < 3; ++layer) meta().RestartMetaData(layer);
  EndRun();
  StartRunAndLoad();
  for (int layer = 0; layer < 3; ++layer) EXPECT_FALSE(meta().GetMetaData(layer).IsDone) << layer;
  EXPECT_TRUE(meta().GetMetaData(3).IsDone) << "a layer of a larger earlier area stays";
  EXPECT_TRUE(meta().GetMetaData(4).IsDone);
  EXPECT_FALSE(meta().WasAbuseChange());
}
}  // namespace
