/*
 * Holds the player's state in memory, with Fields() tying the members to their columns. An
 * initialiser is what a member holds until its row is loaded, and what it keeps when the file has
 * no row for it; first-run values come afterwards, from UserTable.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "game/foundation/SafeInt.h"
#include "game/persistence/DBField.h"
#include "game/persistence/WriteableDBRecord.h"

// The player's one record: switches, tutorial flags, counters, rate-us and level-pack state.
// Callers change fields of UserTable::Current() in place and then call Save().
class UserRecord : public WriteableDBRecord {
 public:
  using WriteableDBRecord::WriteableDBRecord;
  static const std::vector<DBField>& Fields();

  bool firstInitDone = false;
  std::optional<std::string> firstInitVersion;
  DateTime tableCreateTime;
  bool isLocalBan = false;
  bool isServerBan = false;
  // False only until the first run, when UserTable switches music, sound and vibration on.
  bool isMusic = false;
  bool isSound = false;
  bool isVibration = false;
  std::optional<std::string> language;
  bool isTutorialComplete = false;
  bool isMenuTutorialComplete = false;
  bool isMenuTutorialStarted = false;
  bool isShowRateDialog = false;
  DateTime showRateUsDateTime;
  bool isRateGame = false;
  bool completeGDPR = false;
  bool newAreaCanChange = false;
  SafeInt levelCompleteCount;
  // Counts from 1; UserTable::SettleCounters raises anything lower, such as 0, to 1.
  SafeInt currentLevel;
  SafeInt hintsCount;
  SafeInt starsCount;
  SafeInt currentMetaArea;
  int levelCount = 0;
  int recompletedLevelsCount = 0;
  int isRandomChoosenLvl = 0;
  bool nextLvlsPackIsLoaded = false;
  int currentLvlNumberFromPack = 0;
};
