#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DifferencesLevel;
class ErrorsPool;
class LevelCompleteAnimator;
class LevelHint;
class Text;
class UITimer;
class ZoomPercents;

// The in-level interface that each new level is bound to: lives, miss marks, hint, win sweep and
// zoom label.
class LevelUI : public Component {
 public:
  Ref<LevelCompleteAnimator> levelCompleteAnimator;
  Ref<LevelHint> levelHint;
  Ref<ErrorsPool> errorsPool;
  Ref<UITimer> uiTimer;
  Ref<ZoomPercents> zoomPercents;

  // The order fixes the order of the handlers on the level's shared events.
  void Init(DifferencesLevel* level);

  // The zoom-percentage labels that the level's zoom component writes.
  std::vector<Ref<Text>> ZoomPercentLabels() const;

 private:
  Ref<DifferencesLevel> _level;
};
