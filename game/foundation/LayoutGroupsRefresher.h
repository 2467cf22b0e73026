#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"

// Rebuilds the layouts of a few rectangles at once from the first frame on: at the end of the
// delay, and on every frame before it too when updateEveryFrame is set.
class LayoutGroupsRefresher : public Component {
 public:
  std::vector<Ref<RectTransform>> layouts;
  float delay = 0;
  bool updateEveryFrame = false;

  // In array order; each rebuild covers the layout groups nested below its rectangle.
  void RefreshLayoutGroupsImmediateAndRecursive();

  void Start() override;

 private:
  Routine Refresh();
};
