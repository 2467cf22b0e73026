#pragma once
#include "engine/core/Component.h"

class Transform;

// Settings for a whole subtree: its alpha, whether its selectables are interactable and whether
// its graphics take pointer presses. Groups multiply down the tree, up to a group that ignores
// its parent groups.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined settings of the enabled groups on t and above it.
  static float AlphaAt(const Transform* t);
  static bool InteractableAt(const Transform* t);
};
