#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Button;
class Transform;

// The platform's first layer: a sheet at the bottom of a dimmed screen that asks for consent to
// the game's services, with "Accept all" and "Deny". Its own canvas draws it above the game's.
class CmpFirstLayer : public Component {
 public:
  Ref<Button> acceptAllButton;
  Ref<Button> denyButton;

  // Builds the dialog under parent; onAnswer gets true for accept and false for deny, once.
  static CmpFirstLayer* Build(Transform* parent, std::function<void(bool accepted)> onAnswer);
};
