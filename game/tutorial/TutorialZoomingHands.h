#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"

class GameObject;

// One pinch hand: two images of the gesture that take turns while the hand is active.
class TutorialZoomingHands : public Component {
 public:
  Ref<GameObject> firstHand;
  Ref<GameObject> secondHand;

  // Shows the hand at the position and starts the images taking turns, the second one first.
  void Activate(Vector3 position, float switchingInterval);
  // Hides the hand; its turn-taking ends with it.
  void Deactivate();
  void ShowSecondHand();
  bool IsActive() const { return _active; }

 private:
  Routine Alternate();

  float _switchingInterval = 0;
  bool _active = false;
  RoutineHandle _alternation;
};
