#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "game/persistence/UserDBTestSupport.h"
#include "support/TestPaths.h"

namespace {
// Runs the game binary and returns what it printed and its exit status.
std::pair<std::string, int> RunGame(const std::string& arguments) {
  const auto game = TestPaths::BinaryDir() / "app" / "quillane";
  const std::string command = "'" + game.string() + "' " + arguments + " 2>/dev/null";
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return {"", -1};
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  return {output, ::pclose(pipe)};
}
}  // namespace

TEST(AutoplayTest, PlaysTheAskedLevelsAndLeavesTheirRecordsInTheUserDatabase) {
  const auto game = TestPaths::BinaryDir() / "app" / "quillane";
  ASSERT_TRUE(std::filesystem::exists(game)) << "build the quillane target first: " << game;
  const auto data = TestPaths::FreshDir("autoplay");
  const auto config = data / "quillane.json";
  std::ofstream(config) << R"({"dataFolder": ")" << (data / "player").string() << R"("})";

  const auto [output, status] = RunGame("--headless --levels 3 --config '" + config.string() + "'");
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("Level 1 (Level 0001, 7 differences): won"), std::string::npos) << output;
  EXPECT_NE(output.find("Autoplay won 3 levels"), std::string::npos) << output;

  ASSERT_TRUE(std::filesystem::exists(data / "player" / "user.db"));
  RawFile db(data / "player" / "user.db");
  EXPECT_EQ(db.Value("User", 1, "levelCompleteCount"), "3");
  EXPECT_EQ(db.Value("User", 1, "currentLevel"), "4");
  for (int id : {1, 2, 3}) EXPECT_EQ(db.Value("UserLevelDataTable", id, "progress"), "1") << id;

  // A second run continues where the first left off.
  const auto [again, againStatus] =
      RunGame("--headless --levels 1 --config '" + config.string() + "'");
  EXPECT_EQ(againStatus, 0);
  EXPECT_NE(again.find("Level 4 (Level 0005"), std::string::npos) << again;
}
