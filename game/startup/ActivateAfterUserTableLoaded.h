#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

// Switches scene objects on once the user data exists, for those that read it as soon as they
// are enabled.
class ActivateAfterUserTableLoaded : public Component {
 public:
  std::vector<Ref<GameObject>> activateObjects;
  int moreFramesToSkip = 0;

  void Start() override;

 private:
  Routine ActivateWhenLoaded();
};
