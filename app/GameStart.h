#pragma once

// The game's start-up, the same in the window and headless: the build's scenes are handed to the
// scene manager and the loader scene opens; its start-up component starts the player's data and,
// once that is ready, loads the game scene, whose first frame opens the current level. Call it
// after Engine::Start; the frames that follow do the rest.
void StartGame();

// True once the game scene is the active scene.
bool GameSceneActive();
