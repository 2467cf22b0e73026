#pragma once
#include "engine/core/GameObject.h"
#include "game/persistence/DBManager.h"
#include "game/persistence/UserDBManager.h"
#include "support/EngineTest.h"

// A headless engine with the player's database loaded from a fresh data folder, as start-up
// leaves it.
class UserDataTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    struct DatabaseHost : Component {};
    DBManager::Init(GameObject::Create("DB")->AddComponent<DatabaseHost>());
    ASSERT_TRUE(harness->StepUntil([] { return UserDBManager::WasInited(); }, 30));
  }

  UserRecord& User() { return UserDBManager::user->Current(); }
};
