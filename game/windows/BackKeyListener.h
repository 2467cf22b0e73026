#pragma once
#include "engine/core/Component.h"

// The platform's back button (Escape on the desktop) inside a level or on the coming-soon modal:
// like the in-level back button, it pauses the level and asks whether to leave for the menu. Over
// any other window it does nothing, so a second press never stacks a second question.
class BackKeyListener : public Component {
 public:
  void Update() override;
};
