#pragma once
#include <functional>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/MoveToByCurve.h"
#include "game/foundation/RotationByZ.h"
#include "game/foundation/ScalingByCurve.h"
#include "game/meta/UIShiny.h"

// The star display of the menu and of the level-complete window: the star icon with the
// player's star count, and one flying star with a particle trail. The count is the user record's
// starsCount; this component only shows it. The star flies from the counter to a goal card when a
// layer is bought, and from the finished picture into the counter when a level awards stars.
class StarCounter : public Component {
 public:
  Ref<Text> starsCountText;
  // The flying star.
  Ref<Transform> starToMove;
  Ref<UIShiny> _starToMoveShiny;
  Ref<UIShiny> _starIconShiny;
  Ref<ParticleSystem> trailVFX;
  // Spins the star on its way to a card, and only then.
  Ref<RotationByZ> rotationByZ;
  // The flight to a card; its position and x-offset curves also shape the level-complete flight.
  Ref<Moravine::Animations::MoveToByCurve> movingByCurve;
  Ref<Moravine::Animations::ScalingByCurve> scalingByCurve;
  // Flights start or end at its world position.
  Ref<Image> starIcon;
  // The star's full scale; the level-complete window scales the star in to it.
  Vector3 InitScale = Vector3::one();

  void Awake() override;

  // The count as its text, at full alpha; withColorMaximize brings every image of the counter to
  // full alpha too.
  void RefreshText(bool withColorMaximize);
  void ZeroOpacity();
  // Brings the counter back in over 0.6 s after ZeroOpacity.
  void FadeOut();
  void ResetStar(Vector2 startPosition);
  void ReturnStarToInitPosition(Vector3 pos);
  void StarScaleUp(Vector3 scale, float duration);
  // The flight to a card, by the curve animators over the position curve's length.
  void StartMovingStar(Vector3 startPosition, Transform* target,
                       std::function<void()> starTransitionComplete);
  // The level-complete window's flight into the counter, which the window runs and waits for:
  // the same curves at normalised time over the settings' starMovementTime. The new count shows
  // when the star arrives.
  Routine MoveStarToCounter(Vector3 startPosition, Ref<Transform> target,
                            std::function<void()> callback);
  void StarMoveComplete();

 private:
  // Runs on the caller's host: it holds the counter only by handle and stops when it is gone.
  static Routine CounterFlight(Ref<StarCounter> self, Vector3 startPosition, Ref<Transform> target,
                               std::function<void()> callback);
  void SetAlpha(float alpha);

  std::function<void()> _onTransitionComplete;
  Quaternion _initRotation;
};
