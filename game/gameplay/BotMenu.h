#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HintButton;
class HintButtonAnimation;

// The game window's bottom menu: the hint button and its nudges.
class BotMenu : public Component {
 public:
  Ref<HintButton> hintButton;
  Ref<HintButtonAnimation> hintAnimation;
};
