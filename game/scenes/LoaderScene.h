#pragma once

// The loader scene, build index 0: the load screen (the logo over its flares, with a progress
// bar), the start-up component with the music and the services that outlive the scene, the
// routine host and the ten-second ticker.
class LoaderScene {
 public:
  // The sprite sheets the load screen's images come from.
  static constexpr const char* AtlasPath = "Atlases/UI";
  static constexpr const char* LogoAtlasPath = "Atlases/Logo";

  // Builds the scene's objects in the active scene; start-up begins on their first frame.
  static void Build();
};
