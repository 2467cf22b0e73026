#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/persistence/DBManager.h"
#include "game/persistence/UserDBManager.h"
#include "game/startup/ActivateAfterUserTableLoaded.h"
#include "support/EngineTest.h"

namespace {
class ActivateAfterUserTableLoadedTest : public EngineTest {};
}  // namespace

TEST_F(ActivateAfterUserTableLoadedTest, ObjectsComeOnTheSkippedFramesAfterTheUserTableIsThere) {
  for (const int skipped : {0, 3}) {
    SCOPED_TRACE(skipped);
    TearDown();
    SetUp();
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    first->SetActive(false);
    second->SetActive(false);
    auto* activate = GameObject::Create("Activate")->AddComponent<ActivateAfterUserTableLoaded>();
    activate->activateObjects = {first, second};
    activate->moreFramesToSkip = skipped;
    struct DatabaseHost : Component {};
    DBManager::Init(GameObject::Create("DB")->AddComponent<DatabaseHost>());
    int framesWithTable = -1;
    for (int frame = 0; frame < 40 && !first->activeSelf(); ++frame) {
      harness->Step();
      if (UserDBManager::user) ++framesWithTable;
    }
    // The table comes during a frame's routines, after this one has looked; it finds the table
    // in the next frame, and that frame counts as the first.
    EXPECT_EQ(framesWithTable, skipped + 1);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
  }
}
