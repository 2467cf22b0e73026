/*
 * Passes each call on to the upper and the lower pinch hand, skipping one that is not set.
 * ActivateZoomingHandObjects shows the hands still, and Activate then starts the images taking
 * turns.
 */
#include "game/tutorial/TutorialZoomingHandsPair.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/tutorial/TutorialZoomingHands.h"

void TutorialZoomingHandsPair::ActivateZoomingHandObjects(Vector3 positionFirst,
                                                          Vector3 positionSecond) {
  const std::pair<TutorialZoomingHands*, Vector3> hands[] = {
      {zoomingHandFirst.get(), positionFirst}, {zoomingHandSecond.get(), positionSecond}};
  for (const auto& [hand, position] : hands) {
    if (!hand) continue;
    hand->transform()->SetPosition(position);
    hand->gameObject()->SetActive(true);
    // Activate's first swap also leaves the second image showing, so going from the still hands to
    // the moving ones keeps that image in view.
    hand->ShowSecondHand();
  }
}

void TutorialZoomingHandsPair::Activate(Vector3 positionFirst, Vector3 positionSecond,
                                        float switchingInterval) {
  if (zoomingHandFirst) zoomingHandFirst->Activate(positionFirst, switchingInterval);
  if (zoomingHandSecond) zoomingHandSecond->Activate(positionSecond, switchingInterval);
}

void TutorialZoomingHandsPair::Deactivate() {
  if (zoomingHandFirst) zoomingHandFirst->Deactivate();
  if (zoomingHandSecond) zoomingHandSecond->Deactivate();
}
