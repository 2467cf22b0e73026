/*
 * Waits frame by frame until the user data exists, lets moreFramesToSkip further frames pass, then
 * activates the listed objects, skipping empty references.
 */
#include "game/startup/ActivateAfterUserTableLoaded.h"

#include "game/persistence/UserDBManager.h"

void ActivateAfterUserTableLoaded::Start() { StartCoroutine(ActivateWhenLoaded()); }

Routine ActivateAfterUserTableLoaded::ActivateWhenLoaded() {
  while (!UserDBManager::user) co_await WaitFrame{};
  for (int i = 0; i < moreFramesToSkip; ++i) co_await WaitFrame{};
  for (const auto& object : activateObjects) {
    if (object) object->SetActive(true);
  }
}
