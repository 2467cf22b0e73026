#include "game/gameplay/LevelUI.h"

#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/ErrorsPool.h"
#include "game/gameplay/LevelHint.h"
#include "game/gameplay/UITimer.h"
#include "game/gameplay/ZoomPercents.h"

void LevelUI::Init(DifferencesLevel* level) {
  _level = level;
  levelHint->Init(level);
  errorsPool->Init(level);
  uiTimer->Init(level);
}

std::vector<Ref<Text>> LevelUI::ZoomPercentLabels() const {
  return zoomPercents ? zoomPercents->labels : std::vector<Ref<Text>>{};
}
