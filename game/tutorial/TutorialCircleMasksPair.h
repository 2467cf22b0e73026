#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

class SpriteMask;

// The two circles, one per picture, that cut holes into the tutorial's dimming layer.
class TutorialCircleMasksPair : public Component {
 public:
  Ref<SpriteMask> maskFirst;
  Ref<SpriteMask> maskSecond;

  // World positions.
  void SetPosition(Vector3 valueFirst, Vector3 valueSecond);
  void SetLocalScale(Vector3 value);
  void Activate();
  void Deactivate();
};
