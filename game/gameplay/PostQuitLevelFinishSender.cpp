#include "game/gameplay/PostQuitLevelFinishSender.h"

#include "engine/prefs/PlayerPrefs.h"

void PostQuitLevelFinishSender::TrySendLevelFinishEventAtStart(int /*levelIndex*/,
                                                               int /*levelID*/) {}

void PostQuitLevelFinishSender::ClearEvent() {
  if (PlayerPrefs::HasKey(LevelFinishEventKey)) PlayerPrefs::DeleteKey(LevelFinishEventKey);
}
