#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DifferencesLevel;
class DifferencesUI;
class ErrorsPool;
class FindCirclesPool;
class LevelCompleteAnimator;
class LevelHint;
class LevelNumber;
class StarsParticlePool;
class Text;
class UITimer;
class ZoomPercents;

// The in-level interface that each new level is bound to: level number, checkmarks, found circles,
// stars, hint, miss marks, lives, win sweep and zoom label.
class LevelUI : public Component {
 public:
  Ref<LevelNumber> levelNumber;
  Ref<DifferencesUI> differencesUI;
  Ref<FindCirclesPool> findCirclesPool;
  Ref<LevelCompleteAnimator> levelCompleteAnimator;
  Ref<StarsParticlePool> starsParticlePool;
  Ref<LevelHint> levelHint;
  Ref<ErrorsPool> errorsPool;
  Ref<UITimer> uiTimer;
  Ref<ZoomPercents> zoomPercents;

  // The order fixes the order of the handlers on the level's shared events.
  void Init(DifferencesLevel* level);
  void AnmimateLvlNumber();

  // The zoom-percentage labels that the level's zoom component writes.
  std::vector<Ref<Text>> ZoomPercentLabels() const;

 private:
  Ref<DifferencesLevel> _level;
};
