#include "game/gameplay/LevelHint.h"

#include "game/gameplay/DifferencesLevel.h"

void LevelHint::Init(DifferencesLevel* level) { _level = level; }
