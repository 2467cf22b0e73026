#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Switches a scene object on and off; its two handlers are bound to events of other objects
// (the load screen's fade-in clip turns its loading dots on).
class LoadingAnimation : public Component {
 public:
  Ref<GameObject> loadingObject;

  void Activate();
  void Deactivate();
};
