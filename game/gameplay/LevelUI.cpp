/*
 * Binds the interface parts to a new level in a fixed sequence and hands out the zoom labels.
 */
#include "game/gameplay/LevelUI.h"

#include "game/gameplay/DifferencesLevel.h"
#include "game/gameplay/DifferencesUI.h"
#include "game/gameplay/ErrorsPool.h"
#include "game/gameplay/FindCirclesPool.h"
#include "game/gameplay/LevelHint.h"
#include "game/gameplay/LevelNumber.h"
#include "game/gameplay/StarsParticlePool.h"
#include "game/gameplay/UITimer.h"
#include "game/gameplay/ZoomPercents.h"

void LevelUI::Init(DifferencesLevel* level) {
  _level = level;
  if (levelNumber) levelNumber->Init();
  if (differencesUI) {
    differencesUI->CreatePool(level);
    differencesUI->ResetCheckmarks();
  }
  if (findCirclesPool) findCirclesPool->Init(level);
  if (starsParticlePool) starsParticlePool->Init(level);
  // These three are used without a check, so they must be assigned, unlike the parts above.
  levelHint->Init(level);
  errorsPool->Init(level);
  uiTimer->Init(level);
}

void LevelUI::AnmimateLvlNumber() {
  if (levelNumber) levelNumber->Animate();
}

std::vector<Ref<Text>> LevelUI::ZoomPercentLabels() const {
  // Without a zoom label holder the caller gets an empty list.
  return zoomPercents ? zoomPercents->labels : std::vector<Ref<Text>>{};
}
