#include "game/gameplay/ErrorsPool.h"

#include "game/gameplay/DifferencesLevel.h"

void ErrorsPool::Init(DifferencesLevel* level) { _level = level; }
