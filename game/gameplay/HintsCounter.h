#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class HintButton;

// The player's hints, kept in the user record and shown on the hint button.
class HintsCounter : public Component {
 public:
  Ref<HintButton> _hintButton;

  int Value() const;
  // Saved at once, so a spent hint stays spent whatever happens next.
  void SetValue(int value);
  void CheckRemainingHints();
  void ShowHintsCount();
  bool TryRemoveHint();
};
