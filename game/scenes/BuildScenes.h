#pragma once

// The scenes of the build, by index: 0 the loader scene, 1 the game scene.
class BuildScenes {
 public:
  static constexpr const char* LoaderSceneName = "Loader";
  static constexpr const char* GameSceneName = "Game";

  // Hands the build's scenes to the scene manager.
  static void Register();
};
