/*
 * Follows the player's database through a run: Init opens the file and loads its tables over a
 * fixed number of frames, saves go to the file, and Shutdown closes it. Most tests prepare the
 * data folder in some state, start a run, and then look at the loaded records, the log and the
 * files left behind. Files are read directly once the run has ended, so the checks do not depend
 * on the manager's own view. A broken file is moved aside, while one that is merely locked stays
 * where it is.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/persistence/UserDBFile.h"
#include "game/persistence/UserDBManager.h"
#include "game/persistence/UserDBTestSupport.h"

namespace fs = std::filesystem;

namespace {
using Texts = std::vector<std::string>;

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class UserDBManagerTest : public UserDBRunTest {
 protected:
  void ExpectPlayableFreshProfile() {
    // Must come first: the user record does not exist until loading has got far enough, and the
    // lines below use it.
    ASSERT_TRUE(UserDBManager::WasInited());
    EXPECT_TRUE(UserDBManager::user->Current().firstInitDone);
    EXPECT_EQ(UserDBManager::user->Current().hintsCount.GetValue(), 10);
    EXPECT_EQ(UserDBManager::initedTables.size(), 5u);
  }
};

TEST_F(UserDBManagerTest, WasInitedRisesAtTheEleventhFrameAfterInit) {
  StartRun();
  DBManager::Init(host);
  harness->Step();
  EXPECT_NE(UserDBManager::userDevice, nullptr) << "the file opens one frame after Init";
  EXPECT_EQ(UserDBManager::user, nullptr);
  harness->Step();
  EXPECT_NE(UserDBManager::user, nullptr) << "the user record exists from the second frame";
  // One frame opened the file and one made the user record, so 8 more make 10, the last frame on
  // which loading must still be unfinished.
  harness->Step(8);
  EXPECT_FALSE(UserDBManager::WasInited()) << "tenth frame";
  harness->Step();
  EXPECT_TRUE(UserDBManager::WasInited()) << "eleventh frame";
  EXPECT_EQ(UserDBManager::initedTables.size(), 5u);
}

TEST_F(UserDBManagerTest, LaterInitCallsStartNothing) {
  StartRun();
  DBManager::Init(host);
  harness->Step(3);
  Component* other = GameObject::Create("other")->AddComponent<Component>();
  // Both entry points are called after 3 frames with another host. The count goes on to 3 + 7 = 10
  // and ends at 11, so neither call restarted it or loaded a table twice.
  DBManager::Init(other);
  UserDBManager::Init(other);
  harness->Step(7);
  EXPECT_FALSE(UserDBManager::WasInited());
  harness->Step();
  EXPECT_TRUE(UserDBManager::WasInited());
  EXPECT_EQ(UserDBManager::initedTables.size(), 5u);
}

TEST_F(UserDBManagerTest, ShutdownClosesOnceAndLaterSavesLeaveTheFileAsItWas) {
  StartRun();
  // Shutdown before any Init must do nothing and must not prevent the start that follows.
  UserDBManager::Shutdown();
  DBManager::Init(host);
  ASSERT_TRUE(harness->StepUntil([] { return UserDBManager::WasInited(); }, 30));
  UserDBManager::Shutdown();
  UserDBManager::Shutdown();
  UserDBManager::user->Current().hintsCount = SafeInt(99);
  UserDBManager::user->Current().Save();
  EXPECT_EQ(UserDBManager::user->Current().hintsCount.GetValue(), 99) << "kept in memory";
  EndRun();
  // 10 is the first-run value, so the 99 set after Shutdown never reached the file.
  EXPECT_EQ(RawFile(DbPath()).Value("User", 1, "hintsCount"), "10");
}

TEST_F(UserDBManagerTest, TheDataFolderIsCreatedWhenMissing) {
  StartRun();
  // Removed after StartRun, so the folder is absent at the moment Init needs it.
  fs::remove_all(dataFolder);
  DBManager::Init(host);
  ASSERT_TRUE(harness->StepUntil([] { return UserDBManager::WasInited(); }, 30));
  EXPECT_TRUE(fs::exists(DbPath()));
  EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(UserDBManagerTest, AGarbageFileIsKeptAsideAndAFreshProfileStartsOnTime) {
  const std::string garbage(5000, 'x');
  fs::create_directories(dataFolder);
  Write(DbPath(), garbage);
  // A log left in place would lie beside the new database under the name SQLite looks for, so it
  // has to move together with its file.
  Write(dataFolder / "user.db-wal", "stale log");
  StartRun();
  DBManager::Init(host);
  // The same 11 frames as a start with a healthy file.
  harness->Step(11);
  ExpectPlayableFreshProfile();
  EXPECT_TRUE(harness->Logged("Error open user DB"));
  EXPECT_TRUE(harness->LoggedError("is not an SQLite database"));
  const Texts aside = AsideFiles();
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_EQ(Contents(dataFolder / aside[0]), garbage) << "never deleted";
  EXPECT_EQ(aside[1], aside[0] + "-wal");
  EXPECT_EQ(Contents(dataFolder / aside[1]), "stale log");
}

TEST_F(UserDBManagerTest, ADamagedFileIsReplacedByTheLastGoodCopy) {
  StartRunAndLoad();
  UserDBManager::user->Current().hintsCount = SafeInt(7);
  UserDBManager::user->Current().Save();
  EndRun();
  // The first run saved 7 after its load. This second complete load sees that value and leaves a
  // good copy containing it.
  StartRunAndLoad();
  EndRun();
  ASSERT_TRUE(fs::exists(UserDBFile::GoodCopyPath(DbPath())));

  // Everything after the header page: the schema and the table pages.
  std::string bytes = Contents(DbPath());
  ASSERT_GT(bytes.size(), 4096u * 2);
  // Starting past the first page keeps the SQLite header readable, so the file still looks like a
  // database and the damage shows only when its contents are checked. Every seventh byte from
  // there on is overwritten.
  for (size_t i = 4096 + 16; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(0xA5);
  Write(DbPath(), bytes);

  StartRunAndLoad();
  EXPECT_EQ(UserDBManager::user->Current().hintsCount.GetValue(), 7);
  EXPECT_FALSE(UserDBManager::user->Current().isLocalBan);
  EXPECT_TRUE(harness->Logged("restored the last good copy"));
  EXPECT_EQ(AsideFiles().size(), 1u);
}

TEST_F(UserDBManagerTest, AFileThatBreaksWhileItsTablesLoadIsKeptAsideAndLoadingStartsAgain) {
  fs::create_directories(dataFolder);
  // A valid database whose table lacks the columns the game needs: opening succeeds and the
  // failure comes later, when that table loads.
  RawFile(DbPath()).Exec("CREATE TABLE UserLevelDataTable (level, result);");
  StartRunAndLoad();
  ExpectPlayableFreshProfile();
  EXPECT_TRUE(harness->LoggedError("could not be loaded"));
  EXPECT_FALSE(harness->Logged("Error open user DB")) << "the file opened; a table failed";
  EXPECT_EQ(AsideFiles().size(), 1u);
  // The replacement file must take saves as well, which the next run confirms by reading the hint
  // back.
  UserDBManager::userLevelData->SaveLevelData(2, {.hints = 1});
  EndRun();
  StartRunAndLoad();
  EXPECT_EQ(UserDBManager::userLevelData->GetLevelData(2).hints, 1);
}

TEST_F(UserDBManagerTest, AFileHeldByAnotherProcessStaysInPlaceAndTheRunPlaysFromMemory) {
  fs::create_directories(dataFolder);
  RawFile holder(DbPath());
  // The exclusive transaction keeps the file locked until the COMMIT below, after the game's run
  // has ended.
  holder.Exec("CREATE TABLE other (x); PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;");
  StartRunAndLoad();
  ExpectPlayableFreshProfile();
  EXPECT_TRUE(harness->LoggedError("in memory only"));
  EXPECT_TRUE(AsideFiles().empty());
  EXPECT_FALSE(fs::exists(UserDBFile::GoodCopyPath(DbPath())));
  EndRun();
  holder.Exec("COMMIT;");
  // The holder's table is the only one in the file, so the run wrote none of its own there.
  EXPECT_EQ(holder.Column("SELECT name FROM sqlite_master;"), Texts{"other"});
}

TEST_F(UserDBManagerTest, EveryCompleteLoadKeepsAGoodCopyThatOpensOnItsOwn) {
  StartRunAndLoad();
  UserDBManager::userLevelData->SaveLevelData(2, {.hints = 3});
  EndRun();
  StartRunAndLoad();
  EndRun();
  // Opened directly at its own path, so the copy has to be complete in itself.
  RawFile copy(UserDBFile::GoodCopyPath(DbPath()));
  EXPECT_EQ(copy.Column("PRAGMA quick_check;"), Texts{"ok"});
  EXPECT_EQ(copy.Value("UserLevelDataTable", 2, "hints"), "3");
}

TEST_F(UserDBManagerTest, TheJournalIsAWriteAheadLogWithNormalSync) {
  StartRunAndLoad();
  auto pragma = [](const std::string& name) {
    auto query = UserDBManager::database->PrepareQuery("PRAGMA " + name + ";");
    query->Step();
    // 3 is SQLite's code for text. The journal mode comes back as text and the sync level as an
    // integer, so the type decides which getter may be used.
    std::string text = query->GetFieldType(name) == 3 ? query->GetString(name)
                                                      : std::to_string(query->GetInt(name));
    query->Release();
    return text;
  };
  EXPECT_EQ(pragma("journal_mode"), "wal");
  EXPECT_EQ(pragma("synchronous"), "1") << "NORMAL";
}
}  // namespace
