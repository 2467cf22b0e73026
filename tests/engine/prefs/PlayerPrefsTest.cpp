/*
 * Checks that preferences reach the disk through Save and come back with their types, and that an
 * unreadable file counts as empty.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

using PlayerPrefsTest = EngineTest;

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReloadWithTheirTypes) {
  PlayerPrefs::SetInt("level_finish_event", 3);
  PlayerPrefs::SetFloat("totalRevenue", 1.0f);
  PlayerPrefs::SetString("cons", "granted");
  PlayerPrefs::Save();
  // Drops the values held in memory, so the reads below have to come from the file.
  PlayerPrefs::Unload();
  EXPECT_EQ(PlayerPrefs::GetInt("level_finish_event"), 3);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("totalRevenue"), 1.0f);
  EXPECT_EQ(PlayerPrefs::GetString("cons"), "granted");
  EXPECT_EQ(PlayerPrefs::GetInt("cons", -1), -1) << "another type reads as the default";
  PlayerPrefs::DeleteKey("cons");
  EXPECT_FALSE(PlayerPrefs::HasKey("cons"));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreNotOnDiskAndACorruptFileStartsEmpty) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Unload();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next read.
    std::ofstream(PlayerPrefs::FilePath()) << "{ not json";
  }
  PlayerPrefs::Unload();
  EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7);
  EXPECT_TRUE(harness->LoggedError("prefs.json"));
  // A corrupt file does not stop later saves; this one replaces it.
  PlayerPrefs::SetInt("a", 2);
  PlayerPrefs::Save();
  PlayerPrefs::Unload();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}
