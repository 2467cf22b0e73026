/*
 * Empties the static pool map with its object, since the map would otherwise outlive it.
 */
#include "game/foundation/GamePoolHolder.h"

#include "game/foundation/GamePoolManager.h"

void GamePoolHolder::OnDestroy() { GamePoolManager::ClearAllPools(); }
