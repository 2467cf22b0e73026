#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

// A scene the build knows: its name and the code that builds its objects (what an editor's
// scene file would hold).
struct SceneDefinition {
  std::string name;
  std::function<void()> build;
};

// Loads scenes by build index. A load replaces every loaded scene but the persistent one; it takes
// effect at the end of the frame it was asked in (asynchronous loads, one frame later).
class SceneManager {
 public:
  static void SetBuildScenes(std::vector<SceneDefinition> scenes);
  static int sceneCountInBuildSettings();

  static void LoadScene(int buildIndex);
  static AsyncOperation LoadSceneAsync(int buildIndex);
  static Scene GetActiveScene();
  static Scene PersistentScene();
  static Event<Scene>& sceneLoaded();

  // Frame stage 6: applies pending loads.
  static void ApplyPendingLoads();
  static void Reset();

  // Engine internals: the objects at the root of a scene, in order.
  static std::vector<GameObject*>& RootsOf(int handle);
  static bool IsLoaded(int handle);
  static std::string NameOf(int handle);
  static int BuildIndexOf(int handle);
};
