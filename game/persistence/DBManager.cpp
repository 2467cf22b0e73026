/*
 * Delays the database start by one frame, once per run, and rearms itself when the engine resets.
 */
#include "game/persistence/DBManager.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "game/persistence/UserDBManager.h"

void DBManager::Init(Component* initScript) {
  if (_wasInit) return;
  // Unlike _wasInit, this flag outlives a run, so the hook is added once.
  static bool endOfRunHooked = false;
  if (!endOfRunHooked) {
    Engine::AddResetHook(&DBManager::EndOfRun);
    endOfRunHooked = true;
  }
  _wasInit = true;
  initScript->StartCoroutine(DelayedStart(initScript));
}

Routine DBManager::DelayedStart(Ref<Component> initScript) {
  co_await WaitFrame{};
  // The component may have been destroyed during the frame.
  if (initScript) UserDBManager::Init(initScript.get());
}

void DBManager::EndOfRun() { _wasInit = false; }
