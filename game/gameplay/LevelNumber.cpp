#include "game/gameplay/LevelNumber.h"

#include "engine/core/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/foundation/ImageColorByCurve.h"
#include "game/gameplay/GameController.h"
#include "game/localisation/LocaleService.h"
#include "game/persistence/UserDBManager.h"

void LevelNumber::Init() {
  if (!label) return;
  if (UserDBManager::user->Current().isTutorialComplete) {
    Animate();
  } else {
    // The tutorial fades the number in when it ends.
    label->color.a = 0;
  }
  const int position = GameController::Instance() ? GameController::Instance()->LevelIndex() : 0;
  try {
    label->SetText(Format(Core::Services::LocaleService::Instance().GetString("level_number_small"),
                          position));
  } catch (const FormatError& error) {
    Debug::LogError(std::string("Level number text cannot be formatted: ") + error.what());
  }
}

void LevelNumber::Animate() {
  if (label && colorUpCurve) colorUpCurve->StartTextRoutineAnimation(label.get());
}
