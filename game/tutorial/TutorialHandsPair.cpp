/*
 * Forwards each call to both hands, skipping one that is not set, so the pair pulses and hides
 * together while each hand keeps its own position or follow target.
 */
#include "game/tutorial/TutorialHandsPair.h"

#include "game/tutorial/TutorialHand.h"

void TutorialHandsPair::SetPosition(Vector3 positionFirst, Vector3 positionSecond) {
  if (handFirst) handFirst->SetPosition(positionFirst);
  if (handSecond) handSecond->SetPosition(positionSecond);
}

void TutorialHandsPair::StartScaling(Vector3 scaleValue, float scaleTime) {
  // With true the pulse scales the hand's image, and the hand's own transform keeps its size.
  if (handFirst) handFirst->StartScaling(scaleValue, scaleTime, true);
  if (handSecond) handSecond->StartScaling(scaleValue, scaleTime, true);
}

void TutorialHandsPair::StopScaling() {
  if (handFirst) handFirst->StopScaling();
  if (handSecond) handSecond->StopScaling();
}

void TutorialHandsPair::SetNewFollowTarget(Transform* targetFirst, Transform* targetSecond) {
  if (handFirst) handFirst->SetNewFollowTarget(targetFirst);
  if (handSecond) handSecond->SetNewFollowTarget(targetSecond);
}
