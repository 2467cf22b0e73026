#pragma once
#include "engine/core/Vector.h"

class StarCounter;
class Transform;

// The star counter of the level-complete window and of the menu: a plate with the star icon and
// the count, and the star that flies with its trail. The star and its trail are drawn under
// flightParent, so that they cross whatever lies between their start and their end.
class StarCounterLayout {
 public:
  static StarCounter* Build(Transform* parent, Vector2 position, Transform* flightParent);
};
