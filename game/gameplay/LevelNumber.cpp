/*
 * Writes the level's position into its label, and either fades the label in at once or leaves it
 * transparent until Animate is called.
 */
#include "game/gameplay/LevelNumber.h"

#include "engine/ui/Text.h"
#include "game/foundation/ImageColorByCurve.h"
#include "game/gameplay/GameController.h"
#include "game/localisation/TableTextFormat.h"
#include "game/persistence/UserDBManager.h"

void LevelNumber::Init() {
  if (!label) return;
  if (UserDBManager::user->Current().isTutorialComplete) {
    Animate();
  } else {
    // The tutorial fades the number in when it ends.
    label->color.a = 0;
  }
  // Without a game controller the label shows position 0.
  const int position = GameController::Instance() ? GameController::Instance()->LevelIndex() : 0;
  label->SetText(Core::Services::LocalizedText("level_number_small", "LevelNumber", position));
}

void LevelNumber::Animate() {
  if (label && colorUpCurve) colorUpCurve->StartTextRoutineAnimation(label.get());
}
