/*
 * Takes a level from loading to a win, a restart or a quit, saving progress on the way. The
 * current position is an index into the settings' level order, and LevelID turns it into the level
 * to build. LoadNextLevel builds that level and connects it to the game window. A win saves the
 * result, moves the position on and prepares the next level at once, while a routine shows the
 * complete window and destroys the finished level later. From that move on, LevelID no longer
 * names the level still on screen.
 */
#include "game/gameplay/GameController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Math.h"
#include "engine/time/Time.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/GameSettings.h"
#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/ErrorDetector.h"
#include "game/gameplay/GameWindow.h"
#include "game/gameplay/LevelCompleteAnimator.h"
#include "game/gameplay/LevelHint.h"
#include "game/gameplay/LevelLoader.h"
#include "game/gameplay/LevelReferences.h"
#include "game/gameplay/LevelTimer.h"
#include "game/gameplay/LevelUI.h"
#include "game/gameplay/PostQuitLevelFinishSender.h"
#include "game/gameplay/UIZoomImage.h"
#include "game/gameplay/ZoomPercents.h"
#include "game/persistence/UserDBManager.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsService.h"
#include "game/services/YandexMetricaProvider.h"
#include "game/windows/CompleteLevelWindow.h"
#include "game/windows/LevelCompletedImageLoader.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/RateUsWindow.h"
#include "game/windows/TimesUpWindow.h"
#include "game/windows/WindowManager.h"

namespace {
constexpr int kHardLevelSignPairs = 15;

UserRecord& User() { return UserDBManager::user->Current(); }

void SaveLevelData(int levelId, const LevelDataChange& change) {
  UserDBManager::userLevelData->SaveLevelData(levelId, change);
}

LevelCountingData CountingData(int levelId) {
  return UserDBManager::userLevelData->GetLevelCountingData(levelId);
}

int LevelsInOrder() {
  const auto settings = GameSettings::Instance();
  return settings ? static_cast<int>(settings->levelsOrder.size()) : 0;
}

}  // namespace

GameController* GameController::Instance() {
  // The search runs again only while no controller is held.
  if (!_instance) _instance = FindObjectOfType<GameController>(true);
  return _instance.get();
}

// Positions count from 1. With the order {7, 3, 9}, position 2 gives level 3, and position 4 gives
// 0, which the loading code takes as no level left. A position of 0 or less gives level 1 without
// reading the table.
int GameController::LevelID() const {
  if (_levelIndex <= 0) return 1;
  const auto settings = GameSettings::Instance();
  if (!settings || _levelIndex > static_cast<int>(settings->levelsOrder.size())) return 0;
  return settings->levelsOrder[static_cast<size_t>(_levelIndex - 1)];
}

// Forced levels are numbered on from the table's end: with 100 levels in order and 4 recompleted,
// the next is 105.
int GameController::LevelNumber() const {
  if (!_forceLevelIndex) return _levelIndex;
  return LevelsInOrder() + User().recompletedLevelsCount + 1;
}

int GameController::GameTimeInt() const { return static_cast<int>(Math::Round(_gameTime)); }

int GameController::ClampedIndex(int value) const {
  // The upper bound is one past the table on purpose: of 50 levels, the win on the last leads to
  // 51, where LevelID gives 0.
  return std::clamp(value, 1, LevelsInOrder() + 1);
}

void GameController::Start() { Init(); }

void GameController::Init() {
  // Makes a repeated call harmless, whether Init or Start comes first.
  if (_inited) return;
  _inited = true;
  _gameWindow = WindowManager::GetGameWindow();
  _completedLevelWindow = WindowManager::GetWindowInstance<CompleteLevelWindow>();
  _state = GameStates::BeforeGame;
  if (_levelLoader) _levelLoader->Init(_gameWindow.get());
}

void GameController::Update() {
  // After a quit the state stays InGame with no level: there is no play time to count then.
  if (_state == GameStates::InGame && _level && _level->Timer()->IsRunning()) {
    _gameTime += Time::deltaTime;
  }
}

// Without forceValue the value passed is ignored and the saved position is taken.
void GameController::UpdateLevelIndex(int value, bool forceValue) {
  if (forceValue) {
    _levelIndex = value;
    _forceLevelIndex = true;
  } else {
    _levelIndex = User().currentLevel.GetValue();
  }
}

void GameController::PrepareLevel() {
  if (LevelID() == 0) return;
  _levelLoader->PrepareLevel(LevelID());
  if (postQuitLevelFinishSender) {
    postQuitLevelFinishSender->TrySendLevelFinishEventAtStart(LevelNumber(), LevelID());
  }
}

void GameController::LoadNextLevel(bool forceLoadFromServer) {
  // A position whose level cannot be built is passed over, so the player goes on to the next
  // level (or the coming-soon modal past the table's end). Nothing is saved for the position
  // passed over: the saved position moves on with the next win, as always.
  while (true) {
    // This also ends the loop: each failed level moves the position up by one, until it stands
    // past the table.
    if (LevelID() == 0) {
      _state = GameStates::BeforeGame;
      _gameWindow->ShowSoonModal();
      return;
    }
    LoadLevel(forceLoadFromServer);
    if (_level) break;
    // Both are kept before the position moves, so that the log names the level that failed.
    const int levelId = LevelID();
    const int passed = _levelIndex;
    // A position before the table plays its first level: the next one is position 2.
    _levelIndex = ClampedIndex(std::max(_levelIndex, 1) + 1);
    Debug::LogError("Level " + std::to_string(levelId) + " at position " + std::to_string(passed) +
                    " cannot be played; going on to position " + std::to_string(_levelIndex));
  }
  _gameWindow->Init(_level.get());
  LevelUI* ui = _gameWindow->levelUI.get();
  _level->Init(LevelReferences{ui->zoomPercents, ui->ZoomPercentLabels()});
  const auto scrolls = _level->GetScrollsRectTransform();
  if (ui->zoomPercents) ui->zoomPercents->SetPositions(scrolls.first, scrolls.second);
}

// onLevelBeginLoad fires even if the build then fails. onLevelLoaded fires last and only for a
// built level, when the counters and the state are already set for play.
void GameController::LoadLevel(bool forceLoadFromServer) {
  onLevelBeginLoad.Invoke();
  if (forceLoadFromServer) {
    _levelLoader->InstantiateAddressableLevel(LevelID());
  } else {
    _levelLoader->InstantiateLevel(LevelID());
  }
  _level = _levelLoader->Level();
  if (!_level) {
    // A missing or broken template is not entered.
    _state = GameStates::BeforeGame;
    return;
  }
  _gameTime = 0;
  _spentLifes = 0;
  UserRecord& user = User();
  // Counts starts, not different levels: a restart comes through here and adds one too.
  user.levelCount += 1;
  user.Save();
  // Run as a routine, so play does not wait for the analytics to be ready.
  StartCoroutine(SendLevelStartAnalytics());
  _state = GameStates::InGame;
  // Undoes the block that QuitFromLevel set.
  if (postQuitLevelFinishSender) postQuitLevelFinishSender->isEventBlocked = false;
  onLevelLoaded.Invoke();
}

Routine GameController::SendLevelStartAnalytics() {
  while (!YandexMetricaProvider::Activated) co_await WaitFrame{};
  // The counts are read after the wait, so they are those at the time of sending.
  const LevelCountingData counting = CountingData(LevelID());
  if (auto* analytics = Analytics::AnalyticsService::instance()) {
    analytics->LevelStart(LevelNumber(), LevelID(), User().levelCount, counting.restarts,
                          counting.extraTimes, User().isRandomChoosenLvl);
  }
}

void GameController::Pause() {
  if (_level) _level->Timer()->Pause();
}

void GameController::Unpause() {
  if (_level) _level->Timer()->Unpause();
}

// The amount has no effect: each call records one extra time and gives the timer one life.
void GameController::AddTime(float /*value*/) {
  SaveLevelData(LevelID(), {.extraTimes = 1});
  if (_level) _level->Timer()->AddLife();
}

void GameController::ActivateHint() {
  if (_state != GameStates::InGame) {
    Debug::LogWarning("Trying to activate hint not in game");
    return;
  }
  _gameWindow->levelUI->levelHint->TryActivateHint();
}

void GameController::ActivateUnlimitedHint() {
  if (_state != GameStates::InGame) {
    Debug::LogWarning("Trying to activate hint not in game");
    return;
  }
  _gameWindow->levelUI->levelHint->UnzoomAndActivateHint();
}

void GameController::HintUsed() { SaveLevelData(LevelID(), {.hints = 1}); }

void GameController::ErrorDetected() {
  onError.Invoke();
  // The lives go out as a running total and the error as a single one: the third miss of an
  // attempt passes spentLifes 3 and errors 1.
  ++_spentLifes;
  SaveLevelData(LevelID(), {.spentLifes = _spentLifes, .errors = 1});
}

// For attempts that end without a win, hence the 0 where CompleteLevel passes 100.
void GameController::SendLevelFinish(const char* result) {
  const LevelCountingData counting = CountingData(LevelID());
  if (auto* analytics = Analytics::AnalyticsService::instance()) {
    analytics->LevelFinish(LevelNumber(), LevelID(), User().levelCount, result, GameTimeInt(),
                           _spentLifes, counting.hints, counting.error, counting.restarts,
                           counting.extraTimes, 0, User().isRandomChoosenLvl);
  }
}

void GameController::Restart() {
  // Sent before the restart is saved, so the event carries the number of restarts that led to this
  // attempt. The position does not change, so LoadNextLevel builds the same level again.
  SendLevelFinish("lose");
  SaveLevelData(LevelID(), {.restarts = 1});
  DestroyLevel();
  LoadNextLevel(false);
}

void GameController::DestroyLevel() {
  UserRecord& user = User();
  user.isRandomChoosenLvl = 0;
  user.Save();
  // The interface drops its links to the level here; with no live level (already destroyed, or
  // none loaded) there is nothing to drop, and a destroy still pending must not be queued twice.
  const bool live = static_cast<bool>(_level);
  // Listeners are called before the object is destroyed and the link cleared, so they can still
  // reach the level to let go of it.
  if (live) onLevelDestroy.Invoke();
  _levelLoader->Clear();
  if (live) {
    Destroy(_level->gameObject());
    _level = nullptr;
  }
}

// CompleteLevel has already moved the position on, so what remains is to clear the finished
// picture from the window and load.
void GameController::ContinueFromCompleteLevelWindow() {
  if (_completedLevelWindow && _completedLevelWindow->levelCompletedImageLoader) {
    _completedLevelWindow->levelCompletedImageLoader->ClearFoundDifferencesAndCircles();
  }
  LoadNextLevel(false);
}

// The level stays loaded and the state stays InGame, so play can go on after AddTime or start over
// through Restart.
void GameController::LoseLevel() {
  AudioSettings::Play(SoundTypes::Loose);
  WindowManager::ShowWindow<TimesUpWindow>(false);
}

void GameController::QuitFromLevel() {
  if (postQuitLevelFinishSender) {
    // Stays set until the next level is loaded.
    postQuitLevelFinishSender->isEventBlocked = true;
    postQuitLevelFinishSender->ClearEvent();
  }
  // Must come before DestroyLevel, which clears the link tested here. With no live level there is
  // no attempt to report.
  if (_level) SendLevelFinish("leave");
  DestroyLevel();
  WindowManager::ShowWindow<MenuWindow>(true);
}

LevelCompleteData GameController::CreateLevelData() const {
  // The last argument is 1 from a win until the next load changes the state.
  return LevelCompleteData(LevelID(), _gameTime, _spentLifes, CountingData(LevelID()),
                           _state == GameStates::AfterGame ? 1 : 0);
}

void GameController::ShowRateUs() { WindowManager::ShowWindow<RateUsWindow>(false); }

// The order matters. Misses, taps and zoom are shut off first, then the picture is handed to the
// complete window, and the result is saved and reported while LevelID still names the finished
// level. Anything that concerns that level by its id has to come before IncreaseLevelIndex.
void GameController::CompleteLevel() {
  const auto settings = GameSettings::Instance();
  const bool fifteenPairs = _level->totalDifferences == kHardLevelSignPairs;
  const bool hardSign = settings && settings->hardLevelsParametres.useHardLevelsSign;
  _gameWindow->errorDetector->ErrorDetectPossibilityBlock(true);
  _level->DisableTapPossibility();
  _level->components.UiZoomImage->ZoomPossibilityBlock(true);
  if (fifteenPairs && hardSign) _completedLevelWindow->ControlIsHardLvlObjOnLvlImage(true);
  LevelCompletedImageLoader* picture = _completedLevelWindow->levelCompletedImageLoader.get();
  picture->SetProperRectToParent(_gameWindow->contentRectTransform.get());
  // Done now, while the level's sprite and differences exist; the routine started at the end
  // destroys them.
  picture->SetLvlImageAndDifferences(_level->levelSprite,
                                     _level->components.upDifferencesParent.get());
  _state = GameStates::AfterGame;
  _gameWindow->levelUI->levelCompleteAnimator->Activate();

  // Saved before the counts are read, so the win event is built from the updated record.
  SaveLevelData(LevelID(), {.time = _gameTime, .spentLifes = _spentLifes, .progress = 1});
  const LevelCountingData counting = CountingData(LevelID());
  UserRecord& user = User();
  if (auto* analytics = Analytics::AnalyticsService::instance()) {
    analytics->LevelFinish(LevelNumber(), LevelID(), user.levelCount, "win", GameTimeInt(),
                           _spentLifes, counting.hints, counting.error, counting.restarts,
                           counting.extraTimes, 100, user.isRandomChoosenLvl);
  }
  // Kept for the record's next save below or at the level's destruction.
  if (_forceLevelIndex) user.recompletedLevelsCount += 1;
  // Wins count towards a pack only while one is loaded. With 10 levels in a pack, the tenth win
  // brings the number to 10, which sets it back to 0 and drops the flag, so later wins do not
  // count until the flag is set again.
  if (user.nextLvlsPackIsLoaded) {
    user.currentLvlNumberFromPack += 1;
    user.Save();
  }
  const int levelsInPack = settings ? settings->serverParametres.levelsInPackCount : 10;
  if (user.currentLvlNumberFromPack >= levelsInPack) {
    user.currentLvlNumberFromPack = 0;
    user.nextLvlsPackIsLoaded = false;
    user.Save();
  }
  // Needs the finished position, so it runs before the increase.
  CheckCompletedLvlNumberSendEvent(_levelIndex);
  // IncreaseLevelIndex returns early for a forced level without keeping this, and
  // DecreaseNextLevelIndex relies on it.
  _previousLevelIndex = _levelIndex;
  IncreaseLevelIndex();
  // The level's progress is all in the file now.
  UserDBManager::KeepGoodCopy();
  // LevelID is the next level by now, so its preparation can use the time the complete window
  // takes.
  _levelLoader->PrepareLevel(LevelID());
  const float delay = !settings      ? 0
                      : fifteenPairs ? settings->windowsParametres.hardLvlCompleteWindowDelay
                                     : settings->windowsParametres.completeWindowDelay;
  StartCoroutine(ShowCompleteWindowAndDestroyLevel(delay, fifteenPairs));
}

void GameController::CheckCompletedLvlNumberSendEvent(int levelIndex) {
  auto* analytics = Analytics::AnalyticsService::instance();
  if (!analytics) return;
  auto& completed = *UserDBManager::userCompletedLevelNumberTable;
  for (int number : analytics->apsflyerSendEventLvlNumbers) {
    // A number is reported once: its flag is set before the event goes out, so a later win at the
    // same position is skipped.
    if (number != levelIndex || completed.GeIsCompletedOfLevelNumber(number)) continue;
    completed.SetCompletedLevelNumber(number, true);
    analytics->LevelCompletedNumber(number);
  }
}

void GameController::IncreaseLevelIndex() {
  // A forced level leaves the saved position alone and parks the current one past the table, at 51
  // for 50 levels.
  if (_forceLevelIndex) {
    _levelIndex = LevelsInOrder() + 1;
    return;
  }
  _previousLevelIndex = _levelIndex;
  _levelIndex = ClampedIndex(_levelIndex + 1);
  UserRecord& user = User();
  user.currentLevel = SafeInt(_levelIndex);
  user.Save();
}

// Goes back to the level just won. After a normal win, position 8 becomes 7; after a forced one
// the current position is parked past the table, so the one kept before is used. Either way the
// result is clamped and saved.
void GameController::DecreaseNextLevelIndex() {
  SetLevelIndex(_forceLevelIndex ? _previousLevelIndex : _levelIndex - 1);
}

void GameController::SetLevelIndex(int levelIndex) {
  _levelIndex = ClampedIndex(levelIndex);
  UserRecord& user = User();
  user.currentLevel = SafeInt(_levelIndex);
  user.Save();
}

Routine GameController::ShowCompleteWindowAndDestroyLevel(float delay, bool fifteenPairs) {
  const auto settings = GameSettings::Instance();
  // The position has already moved on, so LevelID gives the level that the window's button leads
  // to.
  if (fifteenPairs && settings && settings->hardLevelsParametres.useHardLevelsSign &&
      _levelLoader->CheckIfNextLvlIsHardOne(LevelID())) {
    _completedLevelWindow->ControlIsHardLvlObjOnBtn(true);
  }
  co_await WaitSeconds{delay};
  WindowManager::ShowWindow<CompleteLevelWindow>(false);
  co_await WaitSeconds{settings ? settings->windowsParametres.levelDestroyDelay : 0};
  _gameWindow->errorDetector->ErrorDetectPossibilityBlock(false);
  // A quit during the waits may have removed the level already; DestroyLevel accepts that as well.
  if (_level) _level->components.UiZoomImage->ZoomPossibilityBlock(false);
  DestroyLevel();
}

// Both routines start together, and the handle makes the ad wait until the rate-us routine has
// ended.
void GameController::ShowAdAfterLvl() {
  const auto settings = GameSettings::Instance();
  const RoutineHandle rateUs = StartCoroutine(
      TryShowRateUs(settings ? settings->windowsParametres.showAdAfterCompleteDelay : 0));
  StartCoroutine(TryShowAd(rateUs));
}

Routine GameController::TryShowRateUs(float delay) {
  co_await WaitSeconds{delay};
  // Ending here lets the ad follow with no further pause.
  if (!_gameWindow->TryShowRateUs()) co_return;
  // The extra second is spent only if the window was seen open, giving a gap between its closing
  // and the ad.
  bool seenOpen = false;
  while (_gameWindow->IsRateUsWindowActive()) {
    seenOpen = true;
    co_await WaitFrame{};
  }
  if (seenOpen) co_await WaitSeconds{1};
}

Routine GameController::TryShowAd(RoutineHandle rateUs) {
  // A loop, not WaitWhile over a capturing lambda: g++ 12 double-frees such a temporary awaiter.
  while (rateUs.IsRunning()) co_await WaitFrame{};
  if (auto* ads = AdsManager::Instance()) ads->ShowVideo(false, "after_level", nullptr, false);
  const auto settings = GameSettings::Instance();
  co_await WaitSeconds{
      settings ? settings->windowsParametres.continueBtnAppearsInCompleteWindowDelay : 0};
  // Reached with or without an ads service, so the buttons do not depend on an ad being shown.
  _completedLevelWindow->ShowBtnsAfterScaleAndAd();
}
