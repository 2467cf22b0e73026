#include "game/services/YandexMetricaProvider.h"

#include "engine/core/Engine.h"
#include "game/persistence/UserDBManager.h"

void YandexMetricaProvider::Initialize() {
  static const bool registered = (Engine::AddResetHook(&EndOfRun), true);
  (void)registered;
  StartCoroutine(ActivateWhenUserLoaded());
}

Routine YandexMetricaProvider::ActivateWhenUserLoaded() {
  co_await WaitUntil{
      [] { return UserDBManager::user && UserDBManager::user->Current().firstInitDone; }};
  Activated = true;
}

void YandexMetricaProvider::EndOfRun() { Activated = false; }
