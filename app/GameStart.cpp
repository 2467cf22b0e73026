/*
 * Registers the build's scenes before running the loader's start-up hook, and recognises the game
 * scene by name.
 */
#include "app/GameStart.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/BuildScenes.h"
#include "game/startup/GameLoader.h"

void StartGame() {
  BuildScenes::Register();
  GameLoader::OnBeforeSceneLoadRuntimeMethod();
}

bool GameSceneActive() {
  return SceneManager::GetActiveScene().name() == BuildScenes::GameSceneName;
}
