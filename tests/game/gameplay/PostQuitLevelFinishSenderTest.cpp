#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/gameplay/PostQuitLevelFinishSender.h"
#include "game/windows/MenuWindow.h"

namespace {
class PostQuitLevelFinishSenderTest : public GameplayScenario {
 protected:
  static bool Marked() {
    return PlayerPrefs::HasKey(PostQuitLevelFinishSender::LevelFinishEventKey);
  }
  static std::vector<AnalyticsRecorder::Call> Closed() {
    std::vector<AnalyticsRecorder::Call> closed;
    for (auto& e : Events("level_finish")) {
      if (e.parameters["result"] == "game_closed") closed.push_back(e);
    }
    return closed;
  }
};

TEST_F(PostQuitLevelFinishSenderTest, PauseAndResumeInALevelLeaveNoMarkerAndSendNothing) {
  StartAt(2);
  harness->StepSeconds(2);
  harness->Pause();
  EXPECT_TRUE(Marked());
  harness->Resume();
  EXPECT_FALSE(Marked());
  harness->StepSeconds(1);
  EXPECT_TRUE(Events("level_finish").empty());
}

TEST_F(PostQuitLevelFinishSenderTest, APauseInALevelThenANewStartSendsGameClosedOnce) {
  StartAt(2);
  harness->Tap(MissPoint());
  harness->StepSeconds(3.5);
  harness->Pause();
  const float playedAtFirstPause = Controller().GameTime();
  harness->StepSeconds(4);
  // A second pause without a resume keeps the data of the first.
  harness->Pause();
  EXPECT_TRUE(Marked());

  // The app is closed in the background; the next start prepares the same level and reports it.
  LaunchGame();
  ASSERT_TRUE(harness->StepUntil([] { return !Events("level_finish").empty(); }, 60));
  harness->StepSeconds(1);
  const auto closed = Closed();
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(Events("level_finish").size(), 1u);
  const auto& p = closed[0].parameters;
  EXPECT_EQ(p["level_number"], 2);
  EXPECT_EQ(p["level_id"], Controller().LevelID());
  EXPECT_EQ(p["time"], static_cast<int>(std::lround(playedAtFirstPause)));
  // The stored spent lives add the running count at the miss and again at the pause's save.
  EXPECT_EQ(p["spent_lifes"], 2);
  EXPECT_EQ(p["errors_count"], 1);
  EXPECT_EQ(p["progress"], 0);
  EXPECT_FALSE(Marked());

  // And only once: the start after that has nothing to report.
  LaunchGame();
  harness->StepSeconds(2);
  EXPECT_TRUE(Closed().empty());
}

TEST_F(PostQuitLevelFinishSenderTest, APauseOnTheLevelCompleteWindowOrInTheMenuStoresNothing) {
  StartAt(2);
  FindAllPairs();
  ASSERT_TRUE(harness->StepUntil([] { return CompleteWindow().gameObject()->activeSelf(); }, 400));
  harness->Pause();
  EXPECT_FALSE(Marked());
  harness->Resume();

  StartAt(3);
  Controller().QuitFromLevel();
  ASSERT_EQ(WindowManager::CurrentWindow(), WindowManager::GetMenuWindow());
  harness->Pause();
  EXPECT_FALSE(Marked());
  harness->Resume();
  LaunchGame();
  harness->StepSeconds(2);
  EXPECT_TRUE(Closed().empty());
}
}  // namespace
