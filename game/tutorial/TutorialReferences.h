#pragma once
#include "engine/core/Ref.h"

class ImageColorLerp;
class SpriteRenderer;
class TutorialCircleMasksPair;
class TutorialContinue;
class TutorialHand;
class TutorialHandsPair;
class TutorialZoomingHandsPair;

// The interface pieces the first-level tutorial drives, set on the game window's scene object.
struct TutorialReferences {
  Ref<TutorialCircleMasksPair> circleMasksPair;
  // The white cover the tutorial opens with.
  Ref<ImageColorLerp> whiteShraudLerp;
  // The dimming layer; the circle masks and the continue widget's mask cut holes into it.
  Ref<SpriteRenderer> fadeScreen;
  Ref<TutorialHandsPair> firstHandsPair;
  Ref<TutorialHandsPair> secondsHandPair;
  Ref<TutorialHandsPair> thirdsHandsPair;
  // The hand on the hint button.
  Ref<TutorialHand> thirdHand;
  Ref<TutorialZoomingHandsPair> zoomingHandsPair;
  // Played on the two pinch hands as they appear.
  Ref<ImageColorLerp> zoomingFirstHandsLerp;
  Ref<ImageColorLerp> zoomingSecondHandsLerp;
  Ref<TutorialContinue> tutorialContinue;
  // Seconds of one focus of the circle masks.
  float maskFocusSpeed = 0;
  float delayBetweenSteps = 1;
};
