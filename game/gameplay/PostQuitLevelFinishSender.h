#pragma once
#include "engine/core/Component.h"

// The report of a level left in the background and never returned to. The report itself is not
// sent yet; the controller's calls and the stored marker are in place.
class PostQuitLevelFinishSender : public Component {
 public:
  static constexpr const char* LevelFinishEventKey = "level_finish_event";

  // Pausing and resuming store nothing while set.
  bool isEventBlocked = false;

  void TrySendLevelFinishEventAtStart(int levelIndex, int levelID);
  void ClearEvent();
};
