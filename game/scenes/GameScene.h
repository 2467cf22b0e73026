#pragma once

// The game scene as far as it is built so far: the canvas with the game window (its level
// container, the miss detector's tap region under the pictures, the level interface, the
// coming-soon modal and the first-level tutorial's pieces), the level-complete, times-up, quit,
// menu and rate-us windows, the no-video popup, the game controller with its level loader, the
// window manager, the routine host, and the services that the level flow reports to and loads
// packs from.
class GameScene {
 public:
  // The height of the top and of the bottom menu, between which the two pictures sit.
  static constexpr float MenuHeight = 150;

  // Builds the scene's objects in the active scene. Their first frame opens the current level.
  static void Build();
};
