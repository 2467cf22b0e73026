#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/res/Resources.h"
#include "engine/routine/Routine.h"

class DifferencesLevel;
class GameWindow;

// Turns a level id into a level in the game window. Built-in levels ("Levels/Level 0007") are
// preloaded in the background; once the player has completed enough levels, levels come from the
// downloaded packs, and each one played from there also brings the next pack in when online.
class LevelLoader : public Component {
 public:
  void Init(GameWindow* gameWindow) { _gameWindow = gameWindow; }
  // The copy built last, or null when the last build found no sound template.
  DifferencesLevel* Level() const { return _level.get(); }

  bool IsServerLevelInit() const;
  void PrepareLevel(int levelIndex);
  void InstantiateLevel(int levelId);
  void InstantiateResourceLevel(int levelId);
  void InstantiateAddressableLevel(int levelId);
  void LoadAdditionalLvl();
  bool CheckIfNextLvlIsHardOne(int nextLvlID) const;
  // Drops the pending preload.
  void Clear() { _resourceRequest.reset(); }

 private:
  // Hosted on the routine host, so it runs while the loader's own object is switched off.
  static Routine NextLevelPreparation(Ref<LevelLoader> loader, int levelIndex);
  Routine NextAddressableLevelPreparation(int levelId);
  // Copies the template into the game window and keeps the copy only when it is sound.
  void BuildCopy(const std::optional<Prefab>& levelTemplate, int levelId);

  Ref<GameWindow> _gameWindow;
  Ref<DifferencesLevel> _level;
  // The preloaded or downloaded template.
  std::optional<Prefab> _levelTemplate;
  std::optional<ResourceRequest<Prefab>> _resourceRequest;
  // The level the pending preload is for.
  int _requestedLevelId = 0;
  RoutineHandle _loadAdditionalLvlRoutine;
};
