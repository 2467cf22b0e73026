#pragma once
#include "engine/core/Component.h"
#include "game/tutorial/TutorialReferences.h"

// The game window's kit of tutorial pieces.
class TutorialUI : public Component {
 public:
  TutorialReferences references;

  const TutorialReferences& References() const { return references; }
};
