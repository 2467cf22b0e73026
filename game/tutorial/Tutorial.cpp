#include "game/tutorial/Tutorial.h"

#include "game/gameplay/DifferencesLevel.h"

void Tutorial::Init(DifferencesLevel* level) { _level = level; }
