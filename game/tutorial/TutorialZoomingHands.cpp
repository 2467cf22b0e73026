#include "game/tutorial/TutorialZoomingHands.h"

#include "engine/core/GameObject.h"

void TutorialZoomingHands::Activate(Vector3 position, float switchingInterval) {
  _active = true;
  _switchingInterval = switchingInterval;
  transform()->SetPosition(position);
  gameObject()->SetActive(true);
  if (firstHand) firstHand->SetActive(true);
  if (secondHand) secondHand->SetActive(false);
  // A second activation restarts the turns instead of running two of them.
  StopCoroutine(_alternation);
  _alternation = StartCoroutine(Alternate());
}

void TutorialZoomingHands::Deactivate() {
  _active = false;
  gameObject()->SetActive(false);
}

void TutorialZoomingHands::ShowSecondHand() {
  if (secondHand) secondHand->SetActive(true);
}

// The first swap comes in the frame of activation, so the second image is the one seen first.
Routine TutorialZoomingHands::Alternate() {
  while (_active) {
    for (GameObject* image : {firstHand.get(), secondHand.get()}) {
      if (image) image->SetActive(!image->activeSelf());
    }
    co_await WaitSeconds{_switchingInterval};
  }
}
