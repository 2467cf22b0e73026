#include "game/scenes/BuildScenes.h"

#include "engine/core/SceneManager.h"
#include "game/scenes/GDPRWindowLayout.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LevelTemplate.h"
#include "game/scenes/LoaderScene.h"

void BuildScenes::Register() {
  // The consent popup shows over whichever scene asks for it.
  GDPRWindowLayout::Register();
  SceneManager::SetBuildScenes({
      {LoaderSceneName, &LoaderScene::Build},
      {GameSceneName,
       [] {
         // The game scene opens a level on its first frame, so level templates must be loadable.
         LevelTemplate::Register();
         GameScene::Build();
       }},
  });
}
