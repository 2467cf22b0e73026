#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

class GameController;

// The report of a level left in the background and never returned to. When the app goes to the
// background during a level, the level's data is saved and a marker stored; coming back removes
// the marker. A marker still there when the game scene next prepares a level means the app was
// closed in the background, and that start sends the level's finish as "game_closed".
class PostQuitLevelFinishSender : public Component {
 public:
  static constexpr const char* LevelFinishEventKey = "level_finish_event";
  static constexpr const char* LevelFinishEventValue = "finish_event";

  Ref<GameController> gameController;
  // Pausing and resuming store nothing while set.
  bool isEventBlocked = false;

  // Runs once a game-scene load: reports a stored marker's level once the metrics are ready.
  void TrySendLevelFinishEventAtStart(int levelIndex, int levelID);
  void ClearEvent();

  void OnApplicationPause(bool pause) override;

 private:
  void TrySaveQuitLevelData();
  Routine SendEvent(int levelIndex, int levelID);

  bool _isTriedToSendEvent = false;
};
