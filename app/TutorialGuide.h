#pragma once
#include <functional>

#include "engine/core/Vector.h"
#include "engine/input/InputEvent.h"

// How a bot or a test puts its moves into the game: taps and pinches through the input of its
// backend, and waiting a frame.
class PlayerHands {
 public:
  virtual ~PlayerHands() = default;
  virtual void Tap(Vector2 at) = 0;
  // Two fingers spread apart about the point, far enough to zoom in.
  virtual void Pinch(Vector2 centre) = 0;
  virtual void Wait() = 0;

  // The frames of a pinch that zooms in about the centre: fingers 0 and 1 go down either side of
  // it, spread apart and lift. place puts both fingers where they are in that frame.
  using PlaceFingers = std::function<void(InputEvent::Kind phase, Vector2 first, Vector2 second)>;
  static void PinchFrames(Vector2 centre, const PlaceFingers& place);
};

// A player who follows the tutorials: taps where a hand points, pinches where the pinch hands
// show, taps the circled difference and the continue button once it has popped up. It reads only
// what the screen shows, and moves only through the hands it is given.
namespace TutorialGuide {
// The level in play is running its tutorial, or the open level-complete window or menu its part
// of the menu tutorial.
bool IsRunning();
// Follows the tutorial to its end; false when it had not ended after maxMoves moves.
bool Follow(PlayerHands& hands, int maxMoves);
}  // namespace TutorialGuide
