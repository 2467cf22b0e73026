#pragma once

class Transform;
class UITimer;

// The lives row at the top-left of the screen, in the top menu's band: one heart per life of the
// settings asset, lit or empty.
class LivesRowLayout {
 public:
  static UITimer* Build(Transform* parent);
};
