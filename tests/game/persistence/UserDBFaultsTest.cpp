// The player's progress through the faults of real files and folders: a full disk at start and
// mid-session, an index file that cannot be opened, an empty, missing or foreign user.db beside a
// good copy, a read-only folder and file, garbage in the progress counters, and a data folder
// that cannot be made. After each, the next normal start still holds the last completed level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/GameSettings.h"
#include "game/persistence/UserDBFile.h"
#include "game/persistence/UserDBTestSupport.h"
#include "support/DiskFaults.h"

namespace fs = std::filesystem;

namespace {
using Texts = std::vector<std::string>;

// The helpers take their paths from dataFolder at the time of the call, so a test can give each
// case its own folder by assigning dataFolder before the first start.
class UserDBFaultsTest : public UserDBRunTest {
 protected:
  fs::path GoodCopy() const { return UserDBFile::GoodCopyPath(DbPath()); }

  // Wins the next level as the game's win does: its result, the count, the next position, then
  // the refreshed good copy.
  void WinALevel() {
    UserRecord& user = UserDBManager::user->Current();
    const int position = user.currentLevel.GetValue();
    // Positions count from 1 and the order list from 0, so position 1 reads entry 0. A position
    // past the end of the list throws.
    const int levelId = GameSettings::Instance()->levelsOrder.at(position - 1);
    // levelCompleteCount is not set in this helper although ExpectLevelsWon checks it, so the
    // saving calls themselves have to raise it.
    UserDBManager::userLevelData->SaveLevelData(levelId, {.time = 30.f, .progress = 1});
    user.currentLevel = SafeInt(position + 1);
    user.Save();
    // Must follow Save, or the copy would lack the position just reached.
    UserDBManager::KeepGoodCopy();
  }

  // A normal start of a profile that has won `levels` levels.
  void StartWithLevelsWon(int levels) {
    // The wins are added to what the folder already holds: a call with 1 followed by a call with 2
    // leaves a profile with 3.
    StartRunAndLoad();
    for (int i = 0; i < levels; ++i) WinALevel();
    EndRun();
  }

  // A new profile stands at position 1 with no wins, so the position is one ahead of the count:
  // after 2 wins it is 3.
  void ExpectLevelsWon(int levels) const {
    const UserRecord& user = UserDBManager::user->Current();
    EXPECT_EQ(user.levelCompleteCount.GetValue(), levels);
    EXPECT_EQ(user.currentLevel.GetValue(), levels + 1);
  }

  // A normal start after the fault is gone.
  void ExpectANormalStartWith(int levels) {
    StartRunAndLoad();
    ExpectLevelsWon(levels);
    EndRun();
  }

  // Counts log entries that contain the text, for the checks that a message is said once per
  // outage and not at each failed save.
  int LinesLogged(const std::string& text) const {
    const auto& log = harness->Log();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const LogEntry& entry) {
      return entry.message.find(text) != std::string::npos;
    }));
  }
};

// A full disk, or an index file that cannot be opened, at start-up: the file is the player's
// and stays; it is read on its own, and saves wait until they can be written.
TEST_F(UserDBFaultsTest, ADiskFullOrAnIOErrorAtStartLeavesEveryFileAndTheProgressInPlace) {
  struct Case {
    const char* name;
    std::function<void(DiskFaults::SmallDisk&, const fs::path&db)> breakIt, mend;
  };
  const Case cases[] = {
      {"full disk", [](auto& disk, auto&) { disk.Fill(); }, [](auto& disk, auto&) { disk.Free(); }},
      {"index file unusable",
       [](auto&, const fs::path& db) { fs::create_directory(db.string() + "-shm"); },
       [](auto&, const fs::path& db) { fs::remove(db.string() + "-shm"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dataFolder = TestPaths::FreshDir(std::string("userdb-") + c.name);
    // Set up before the first start, so the profile and its good copy are written on the disk that
    // is filled later.
    DiskFaults::SmallDisk disk(dataFolder);
    SCOPED_TRACE(disk.Means());
    StartWithLevelsWon(2);
    const std::string goodBefore = Contents(GoodCopy());
    // The two faults differ in what saves can do. A full disk makes them fail, while an unusable
    // index file still lets them through.
    const bool full = std::string(c.name) == "full disk";

    c.breakIt(disk, DbPath());
    StartRunAndLoad();
    ExpectLevelsWon(2);
    // A fault of the disk must not be taken for damage to the file, so nothing is moved aside.
    EXPECT_TRUE(AsideFiles().empty());
    WinALevel();
    WinALevel();
    EXPECT_EQ(LinesLogged("progress is not being saved"), full ? 1 : 0)
        << "said once, and only when saves fail";
    EndRun();
    if (full) {
      EXPECT_EQ(Contents(GoodCopy()), goodBefore) << "a failed copy leaves the old one";
    }
    c.mend(disk, DbPath());

    // On the full disk both new wins existed only in memory and ended with the run, leaving 2.
    // With the index file blocked they reached the file, giving 2 + 2 = 4.
    ExpectANormalStartWith(full ? 2 : 4);
    EXPECT_TRUE(AsideFiles().empty());
  }
}

TEST_F(UserDBFaultsTest, SavesThatFailOnAFullDiskAreRetriedAtEachLaterSaveAndAtExit) {
  DiskFaults::SmallDisk disk(dataFolder);
  SCOPED_TRACE(disk.Means());
  StartWithLevelsWon(1);

  StartRunAndLoad();
  disk.Fill();
  // Two wins move the position from 2 to 4 in memory, while both saves fail and the file stays at
  // 2.
  WinALevel();
  WinALevel();
  EXPECT_EQ(LinesLogged("progress is not being saved"), 1);
  EXPECT_EQ(RawFile(DbPath()).Value("User", 1, "currentLevel"), "2") << "the file lags behind";
  disk.Free();
  UserDBManager::user->Current().hintsCount = SafeInt(4);
  // Only the hint count changed since the last try, yet this save must also write the position
  // still waiting from the two wins, as the check for 4 shows.
  UserDBManager::user->Current().Save();
  EXPECT_TRUE(harness->Logged("progress is saved again"));
  EXPECT_EQ(RawFile(DbPath()).Value("User", 1, "currentLevel"), "4");

  disk.Fill();
  WinALevel();
  // The successful save in between ended the first outage, so the next failure is reported afresh
  // and the total becomes 2.
  EXPECT_EQ(LinesLogged("progress is not being saved"), 2) << "a new outage is said again";
  disk.Free();
  EndRun();  // the exit's try writes the fourth win
  // One win before the faults, two in the first outage and one in the second make 4.
  ExpectANormalStartWith(4);
}

TEST_F(UserDBFaultsTest, AMissingEmptyOrForeignFileBesideAGoodCopyGetsTheGoodCopyBack) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& db)> breakIt;
    // Whether something was there to move aside. A missing file leaves nothing, but an empty one
    // is still kept.
    bool keptAside;
  };
  const Case cases[] = {
      {"missing", [](const fs::path& db) { fs::remove(db); }, false},
      {"empty", [](const fs::path& db) { fs::resize_file(db, 0); }, true},
      {"without the game's tables",
       [](const fs::path& db) {
         // Opening the path again after removal creates a valid database that merely lacks the
         // game's tables, so a check of the file format alone would accept it.
         fs::remove(db);
         RawFile(db).Exec("CREATE TABLE notes (text);");
       },
       true},
      {"without a profile", [](const fs::path& db) { RawFile(db).Exec("DELETE FROM User;"); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dataFolder = TestPaths::FreshDir(std::string("userdb-") + c.name);
    StartWithLevelsWon(3);
    const std::string good = Contents(GoodCopy());
    // Runs between two runs of the game and touches user.db only, so the good copy still holds all
    // 3 wins.
    c.breakIt(DbPath());

    StartRunAndLoad();
    ExpectLevelsWon(3);
    EXPECT_TRUE(harness->Logged("good copy"));
    EXPECT_EQ(AsideFiles().size(), c.keptAside ? 1u : 0u) << "what the file held is kept";
    EndRun();
    // Position 4 means 3 wins: the restored run must not have put a fresh profile over the copy.
    EXPECT_EQ(RawFile(GoodCopy()).Value("User", 1, "currentLevel"), "4");
    ExpectANormalStartWith(3);
  }
}

TEST_F(UserDBFaultsTest, AReadOnlyFolderPlaysTheProgressFromMemoryAndMovesNothing) {
  // Where write protection cannot be enforced the test could prove nothing, so it is skipped with
  // the reason given.
  if (const std::string why = DiskFaults::WhyNoReadOnly(); !why.empty()) GTEST_SKIP() << why;
  struct Case {
    const char* name;
    bool damaged;
  };
  // Both cases expect 2 wins but from different sources: the healthy file is read itself, while
  // the damaged one can only be answered from the good copy.
  for (const Case c : {Case{"healthy file", false}, Case{"damaged file", true}}) {
    SCOPED_TRACE(c.name);
    dataFolder = TestPaths::FreshDir(std::string("userdb-") + c.name);
    StartWithLevelsWon(2);
    if (c.damaged) {
      std::ofstream(DbPath(), std::ios::binary | std::ios::trunc) << std::string(5000, 'x');
    }
    const std::string before = Contents(DbPath());
    const std::string goodBefore = Contents(GoodCopy());
    {
      // The protection lasts for this block. The run ends inside it so that the saves at exit meet
      // it too, and the normal start after the block can write again.
      DiskFaults::ReadOnly folder(dataFolder);
      StartRunAndLoad();
      ExpectLevelsWon(2);
      EXPECT_TRUE(harness->LoggedError("in memory only"));
      // This win lives in memory alone, so the later start still finds 2.
      WinALevel();
      EndRun();
    }
    EXPECT_TRUE(AsideFiles().empty()) << "a failed move leaves everything in place";
    EXPECT_EQ(Contents(DbPath()), before);
    EXPECT_EQ(Contents(GoodCopy()), goodBefore);
    ExpectANormalStartWith(2);
  }
}

TEST_F(UserDBFaultsTest, AReadOnlyFileIsPlayedFromMemoryAndStaysAsItIs) {
  if (const std::string why = DiskFaults::WhyNoReadOnly(); !why.empty()) GTEST_SKIP() << why;
  StartWithLevelsWon(2);
  const std::string before = Contents(DbPath());
  {
    // Only the file is protected and its folder stays writable. Renaming depends on the folder's
    // permissions, so moving the file aside would be possible here and must still not happen.
    DiskFaults::ReadOnly file(DbPath());
    StartRunAndLoad();
    ExpectLevelsWon(2);
    EXPECT_TRUE(harness->LoggedError("can only be read"));
    EXPECT_TRUE(harness->LoggedError("in memory only"));
    WinALevel();
    EndRun();
  }
  EXPECT_EQ(Contents(DbPath()), before);
  EXPECT_TRUE(AsideFiles().empty());
  ExpectANormalStartWith(2);
}

TEST_F(UserDBFaultsTest, AProgressCounterThatDoesNotConvertComesBackFromTheGoodCopy) {
  struct Case {
    const char* column;
    int (*value)(const UserRecord&);
    // The value of a new profile, expected when there is no good copy to take the counter from.
    int firstRunValue;
  };
  const Case cases[] = {
      {"currentLevel", [](const UserRecord& u) { return u.currentLevel.GetValue(); }, 1},
      {"levelCompleteCount", [](const UserRecord& u) { return u.levelCompleteCount.GetValue(); },
       0},
      {"hintsCount", [](const UserRecord& u) { return u.hintsCount.GetValue(); }, 10},
      {"starsCount", [](const UserRecord& u) { return u.starsCount.GetValue(); }, 0},
      {"currentMetaArea", [](const UserRecord& u) { return u.currentMetaArea.GetValue(); }, 0},
  };
  for (const Case& c : cases) {
    for (const bool withGoodCopy : {true, false}) {
      SCOPED_TRACE(std::string(c.column) + (withGoodCopy ? " with" : " without") + " a copy");
      dataFolder = TestPaths::FreshDir(std::string("userdb-") + c.column);
      StartRunAndLoad();
      WinALevel();
      WinALevel();
      UserRecord& user = UserDBManager::user->Current();
      // Each value differs from its first-run value (6 against 10, 5 against 0, 1 against 0), so a
      // restored counter cannot be mistaken for a reset one. The two wins do the same for the
      // position and the count.
      user.hintsCount = SafeInt(6);
      user.starsCount = SafeInt(5);
      user.currentMetaArea = SafeInt(1);
      user.Save();
      UserDBManager::KeepGoodCopy();
      // Taken before the damage. For hintsCount it is 6, which is expected with a copy, while 10
      // is expected without one.
      const int kept = c.value(user);
      EndRun();
      // Edited after the run has ended and only in user.db. The text does not convert to a number,
      // while the other counters stay readable.
      RawFile(DbPath()).Exec(std::string("UPDATE User SET value = 'x7' WHERE field = '") +
                             c.column + "';");
      if (!withGoodCopy) fs::remove(GoodCopy());

      StartRunAndLoad();
      const int expected = withGoodCopy ? kept : c.firstRunValue;
      EXPECT_EQ(c.value(UserDBManager::user->Current()), expected);
      EXPECT_GE(UserDBManager::user->Current().currentLevel.GetValue(), 1);
      EndRun();
      // A second start reads what the first one left in the file.
      StartRunAndLoad();
      EXPECT_EQ(c.value(UserDBManager::user->Current()), expected) << "and it is saved";
      EndRun();
    }
  }
}

TEST_F(UserDBFaultsTest, APositionBelowOneIsNeverShown) {
  StartWithLevelsWon(1);
  // This value converts without trouble, so the range has to be checked separately from the
  // conversion. A position below 1 would also point before the start of the level order.
  RawFile(DbPath()).Exec("UPDATE User SET value = '-4' WHERE field = 'currentLevel';");
  StartRunAndLoad();
  EXPECT_EQ(UserDBManager::user->Current().currentLevel.GetValue(), 1);
  EXPECT_TRUE(harness->Logged("below 1"));
}

TEST_F(UserDBFaultsTest, TheGoodCopyIsNeverReplacedByAProfileWithLessProgress) {
  StartWithLevelsWon(1);
  const fs::path older = dataFolder / "older.db";
  // Saves the state with one win, to be put back over the file after two more. The good copy then
  // holds 3 wins and user.db only 1.
  fs::copy_file(DbPath(), older);
  StartWithLevelsWon(2);
  fs::copy_file(older, DbPath(), fs::copy_options::overwrite_existing);

  StartRunAndLoad();
  // The file is healthy, so it is used as it is and the copy is not restored over it.
  ExpectLevelsWon(1);
  EXPECT_TRUE(harness->LoggedError("holds less progress"));
  EXPECT_EQ(LinesLogged("holds less progress"), 1);
  // The second win still falls short of the copy's 3, so the copy stays. The next one makes 3, and
  // equal progress is enough to replace it.
  WinALevel();
  EXPECT_EQ(LinesLogged("holds less progress"), 1) << "said once";
  WinALevel();
  EndRun();
  EXPECT_EQ(RawFile(GoodCopy()).Value("User", 1, "levelCompleteCount"), "3")
      << "a copy of as much progress replaces it";
}

TEST_F(UserDBFaultsTest, ADataFolderThatCannotBeMadePlaysFromMemoryAndSaysWhyInOneLine) {
  const fs::path parent = dataFolder;
  struct Case {
    const char* name;
    // Puts the obstacle in place and returns a guard that the caller must hold while it is needed,
    // or null when a plain file does the blocking.
    std::function<std::unique_ptr<DiskFaults::ReadOnly>(const fs::path& folder)> block;
  };
  const Case cases[] = {
      {"a file in its place",
       [](const fs::path& folder) {
         std::ofstream(folder) << "a file where the folder should be";
         return nullptr;
       }},
      {"no permission in the folder above",
       [](const fs::path& folder) {
         return std::make_unique<DiskFaults::ReadOnly>(folder.parent_path());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case needs no permissions and runs everywhere; the second is passed over where
    // protection does not work.
    if (std::string(c.name) != "a file in its place" && !DiskFaults::WhyNoReadOnly().empty()) {
      continue;
    }
    dataFolder = parent / "above" / "data";
    fs::remove_all(parent / "above");
    StartRun();
    // Clears whatever is there once the run has started and makes only the upper folder again, so
    // Init is what has to create the data folder. The obstacle must go in before Init, which is
    // why StartRunAndLoad is not used.
    fs::remove_all(parent / "above");
    fs::create_directories(parent / "above");
    const auto blocked = c.block(dataFolder);
    DBManager::Init(host);
    ASSERT_TRUE(harness->StepUntil([] { return UserDBManager::WasInited(); }, 30));
    EXPECT_EQ(UserDBManager::user->Current().currentLevel.GetValue(), 1);
    EXPECT_EQ(LinesLogged("cannot be made"), 1);
    EXPECT_TRUE(harness->LoggedError("the data folder " + dataFolder.string() + " cannot be made"));
    EndRun();
  }
}

TEST_F(UserDBFaultsTest, RowsWhoseFieldNameIsNotTextAreLogged) {
  StartWithLevelsWon(1);
  // The x'' form is a blob literal, and SQLite keeps a blob as a blob whatever the column's
  // declared type. The row is an extra one, so the rest of the profile must load as usual.
  RawFile(DbPath()).Exec("INSERT INTO User VALUES (1, x'6869', 'stray');");
  StartRunAndLoad();
  ExpectLevelsWon(1);
  EXPECT_TRUE(harness->LoggedError("field name that is not text"));
}
}  // namespace
