#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/routine/Routine.h"
#include "game/gameplay/GameStates.h"
#include "game/persistence/LevelCompleteData.h"

class CompleteLevelWindow;
class DifferencesLevel;
class GameWindow;
class LevelLoader;
class PostQuitLevelFinishSender;

// Runs the levels of the game scene: which level comes next, loading, restarting, quitting and
// destroying it, its play time, the records of every start, miss, hint, extra life and win, and
// the level events the in-level interface follows.
class GameController : public Component {
 public:
  // The controller of the loaded scenes; searched for again once the one found is destroyed.
  static GameController* Instance();

  Ref<LevelLoader> _levelLoader;
  Ref<PostQuitLevelFinishSender> postQuitLevelFinishSender;

  Event<> onLevelBeginLoad;
  Event<> onLevelLoaded;
  Event<> onError;
  Event<> onLevelDestroy;

  int LevelIndex() const { return _levelIndex; }
  // The level id of the position: 1 before the table, 0 past its end (nothing left to play).
  int LevelID() const;
  // The number reported for the level; a random replay counts on past the table's length.
  int LevelNumber() const;
  bool IsInGame() const { return _state == GameStates::InGame; }
  bool IsComingSoonModal() const { return LevelID() == 0; }
  GameStates State() const { return _state; }
  int PreviousLevelIndex() const { return _previousLevelIndex; }
  // The level in play, or null.
  DifferencesLevel* Level() const { return _level.get(); }
  float GameTime() const { return _gameTime; }
  int SpentLifes() const { return _spentLifes; }

  void Init();
  void UpdateLevelIndex(int value, bool forceValue);
  void PrepareLevel();
  void LoadNextLevel(bool forceLoadFromServer);
  void Pause();
  void Unpause();
  void AddTime(float value);
  void ActivateHint();
  void ActivateUnlimitedHint();
  void HintUsed();
  void ErrorDetected();
  void Restart();
  void DestroyLevel();
  void ContinueFromCompleteLevelWindow();
  void LoseLevel();
  void QuitFromLevel();
  LevelCompleteData CreateLevelData() const;
  void CompleteLevel();
  void ShowAdAfterLvl();
  void ShowRateUs();
  void DecreaseNextLevelIndex();
  void SetLevelIndex(int levelIndex);

  void Start() override;
  void Update() override;

 private:
  void LoadLevel(bool forceLoadFromServer);
  void IncreaseLevelIndex();
  void CheckCompletedLvlNumberSendEvent(int levelIndex);
  // A report on the level in play that is not a win.
  void SendLevelFinish(const char* result);
  int GameTimeInt() const;
  int ClampedIndex(int value) const;

  Routine SendLevelStartAnalytics();
  Routine ShowCompleteWindowAndDestroyLevel(float delay, bool fifteenPairs);
  Routine TryShowRateUs(float delay);
  Routine TryShowAd(RoutineHandle rateUs);

  GameStates _state = GameStates::BeforeGame;
  Ref<GameWindow> _gameWindow;
  Ref<CompleteLevelWindow> _completedLevelWindow;
  Ref<DifferencesLevel> _level;
  int _levelIndex = 0;
  float _gameTime = 0;
  int _spentLifes = 0;
  bool _forceLevelIndex = false;
  bool _inited = false;
  int _previousLevelIndex = 0;

  static inline Ref<GameController> _instance;
};
