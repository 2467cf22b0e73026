#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DifferencesLevel;

// The first-level tutorial, carried by the first level's template. It does not teach yet: the
// level plays as any other.
class Tutorial : public Component {
 public:
  void Init(DifferencesLevel* level);

 private:
  Ref<DifferencesLevel> _level;
};
