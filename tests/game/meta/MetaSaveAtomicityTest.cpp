#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "game/meta/MetaTestSupport.h"

// A purchase (stars spent, layer row saved, hints credited) and a move to the next area (rows
// reset, area index advanced) each reach the file whole or not at all: a statement that fails
// on the way, or a kill of the game between two of the saves, leaves the file as it was.
namespace {
std::vector<int> Range(int from, int to) {
  std::vector<int> layers(to - from);
  std::iota(layers.begin(), layers.end(), from);
  return layers;
}

// Where the game's own connection fails: a statement that writes this row of the table.
struct FailurePoint {
  std::string label;
  std::string table;
  std::string field;
  int id;
};

void PrintTo(const FailurePoint& at, std::ostream* out) { *out << at.label; }

std::string Condition(const FailurePoint& at) {
  return "NEW.field = '" + at.field + "' AND NEW.id = " + std::to_string(at.id);
}

// Makes every write of the row raise an error in the game's connection.
void FailWritesOf(const FailurePoint& at) {
  for (const char* kind : {"UPDATE", "INSERT"}) {
    UserDBManager::database->Exec(std::string("CREATE TEMP TRIGGER fail_") + kind + " BEFORE " +
                                  kind + " ON " + at.table + " WHEN " + Condition(at) +
                                  " BEGIN SELECT RAISE(ABORT, 'injected'); END;");
  }
}

void KillTheGame(sqlite3_context*, int, sqlite3_value**) { _exit(7); }

// Makes the game die at once when it writes the row, with the saves before it made.
void KillAtWriteOf(const FailurePoint& at) {
  sqlite3_create_function(UserDBManager::database->handle(), "kill_the_game", 0, SQLITE_UTF8,
                          nullptr, &KillTheGame, nullptr, nullptr);
  for (const char* kind : {"UPDATE", "INSERT"}) {
    UserDBManager::database->Exec(std::string("CREATE TEMP TRIGGER kill_") + kind + " BEFORE " +
                                  kind + " ON " + at.table + " WHEN " + Condition(at) +
                                  " BEGIN SELECT kill_the_game(); END;");
  }
}

class MetaSaveAtomicityTest : public MetaTest {
 protected:
  // Area 0 with every layer but the last bought: its purchase spends stars, saves its row and
  // credits the area's hints.
  void PrepareLastPurchase() {
    StoreBought(Range(0, 11));
    CompleteMenuTutorial();
    SetStars(10);
    hintsBefore = User().hintsCount.GetValue();
    controller->ActivateMeta();
    controller->ShowPopup();
    lastCard = OpenCard(11);
    ASSERT_NE(lastCard, nullptr);
  }

  void ExpectLastPurchaseStored(bool stored) {
    const int reward = settings->Areas[0].RewardHintCount;
    EXPECT_EQ(User().starsCount.GetValue(), stored ? 6 : 10);
    EXPECT_EQ(User().hintsCount.GetValue(), hintsBefore + (stored ? reward : 0));
    EXPECT_EQ(User().newAreaCanChange, stored);
    EXPECT_EQ(StoredDone(11), stored);
  }

  // Area 0 complete and the move pending.
  void PrepareMove() {
    StoreBought(Range(0, 12));
    User().newAreaCanChange = true;
    User().Save();
    controller->ActivateMeta();
  }

  void ExpectMoveStored(bool stored) {
    EXPECT_EQ(User().currentMetaArea.GetValue(), stored ? 1 : 0);
    EXPECT_EQ(User().newAreaCanChange, !stored);
    for (int layer = 0; layer < 12; ++layer) EXPECT_EQ(StoredDone(layer), !stored) << layer;
  }

  int hintsBefore = 0;
  GoalUIItem* lastCard = nullptr;
};

// Row ids are the layer index plus 1; the user's record is id 1.
const std::vector<FailurePoint>& PurchasePoints() {
  static const std::vector<FailurePoint> points = {
      {"LayerRow", "UserMetaDataTable", "isDone", 12},
      {"Stars", "User", "starsCount", 1},
      {"Hints", "User", "hintsCount", 1},
  };
  return points;
}

const std::vector<FailurePoint>& MovePoints() {
  static const std::vector<FailurePoint> points = {
      {"FirstRow", "UserMetaDataTable", "isDone", 1},
      {"MiddleRow", "UserMetaDataTable", "isDone", 7},
      {"LastRow", "UserMetaDataTable", "isDone", 12},
      {"AreaIndex", "User", "currentMetaArea", 1},
  };
  return points;
}

std::string Label(const ::testing::TestParamInfo<FailurePoint>& info) { return info.param.label; }

class PurchaseFailureTest : public MetaSaveAtomicityTest,
                            public ::testing::WithParamInterface<FailurePoint> {};
class MoveFailureTest : public MetaSaveAtomicityTest,
                        public ::testing::WithParamInterface<FailurePoint> {};
}  // namespace

TEST_F(MetaSaveAtomicityTest, AWholePurchaseAndAWholeMoveReachTheFile) {
  PrepareLastPurchase();
  controller->TryingUpgradeMeta(lastCard);
  harness->StepSeconds(kPurchaseSeconds + kCompletionSeconds);
  Restart();
  ExpectLastPurchaseStored(true);

  controller->ActivateMeta();
  controller->OpenNewArea();
  Restart();
  ExpectMoveStored(true);
}

TEST_P(PurchaseFailureTest, AFailedSaveUndoesThePurchaseInMemoryAndInTheFile) {
  PrepareLastPurchase();
  FailWritesOf(GetParam());
  controller->TryingUpgradeMeta(lastCard);
  EXPECT_TRUE(harness->LoggedError(
      "MetaController: buying layer 11 of area 0 was not saved and is undone"));
  EXPECT_FALSE(lastCard->WasClicked);
  EXPECT_EQ(controller->GetCompletedCount(), 11);
  ExpectLastPurchaseStored(false);
  harness->StepSeconds(kPurchaseSeconds);
  EXPECT_FALSE(controller->currentAreaContainer()->Layers[11]->gameObject()->activeSelf())
      << "nothing was built";

  // Later saves of the same records bring no half of the purchase into the file.
  User().levelCount += 1;
  User().Save();
  UserDBManager::userMetaData->GetMetaData(11).Save();
  Restart();
  ExpectLastPurchaseStored(false);
}

TEST_P(PurchaseFailureTest, AKillBetweenItsSavesLeavesThePurchaseOutOfTheFile) {
  PrepareLastPurchase();
  EXPECT_EXIT(
      {
        KillAtWriteOf(GetParam());
        controller->TryingUpgradeMeta(lastCard);
      },
      ::testing::ExitedWithCode(7), "");
  Restart();
  ExpectLastPurchaseStored(false);
}

TEST_P(MoveFailureTest, AFailedSaveKeepsThePlayerInTheCompletedArea) {
  PrepareMove();
  AreaLayersContainer* picture = controller->currentAreaContainer();
  FailWritesOf(GetParam());
  controller->OpenNewArea();
  EXPECT_TRUE(
      harness->LoggedError("MetaController: the move to area 1 was not saved; staying in area 0"));
  EXPECT_EQ(controller->AreaId, 0);
  EXPECT_EQ(controller->GetCompletedCount(), 12);
  ExpectMoveStored(false);
  harness->StepSeconds(0.5);
  EXPECT_EQ(controller->currentAreaContainer(), picture);

  User().Save();
  for (int layer = 0; layer < 12; ++layer) UserDBManager::userMetaData->GetMetaData(layer).Save();
  Restart();
  ExpectMoveStored(false);
}

TEST_P(MoveFailureTest, AKillBetweenItsSavesLeavesTheMoveOutOfTheFile) {
  PrepareMove();
  EXPECT_EXIT(
      {
        KillAtWriteOf(GetParam());
        controller->OpenNewArea();
      },
      ::testing::ExitedWithCode(7), "");
  Restart();
  ExpectMoveStored(false);
}

INSTANTIATE_TEST_SUITE_P(EverySave, PurchaseFailureTest, ::testing::ValuesIn(PurchasePoints()),
                         Label);
INSTANTIATE_TEST_SUITE_P(EverySave, MoveFailureTest, ::testing::ValuesIn(MovePoints()), Label);
