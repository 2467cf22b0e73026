#pragma once
#include "engine/core/Vector.h"

// How a bot or a test puts its moves into the game: taps and pinches through the input of its
// backend, and waiting a frame.
class PlayerHands {
 public:
  virtual ~PlayerHands() = default;
  virtual void Tap(Vector2 at) = 0;
  // Two fingers spread apart about the point, far enough to zoom in.
  virtual void Pinch(Vector2 centre) = 0;
  virtual void Wait() = 0;
};

// A player who follows the first level's tutorial: taps where a hand points, pinches where the
// pinch hands show, taps the circled difference and the continue button once it has popped up.
// It reads only what the screen shows, and moves only through the hands it is given.
namespace TutorialGuide {
// The level in play is running its tutorial.
bool IsRunning();
// Follows the tutorial to its end; false when it had not ended after maxMoves moves.
bool Follow(PlayerHands& hands, int maxMoves);
}  // namespace TutorialGuide
