/*
 * Runs the built game headless as a child process and checks what it leaves behind: the printed
 * lines, the exit status, the user database and the analytics logs. Each test takes a folder of
 * its own, writes a configuration that puts the player's data there, and passes that file to
 * RunGame with a number of levels to play. The game binary has to be built beforehand. State
 * carries over between runs only through the data folder, which the first test uses to check that
 * play continues.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "game/persistence/UserDBTestSupport.h"
#include "support/ServedContent.h"
#include "support/ShippedConfiguration.h"
#include "support/TestPaths.h"

namespace {
// Runs the game binary and returns what it printed (with its log when asked) and its exit status.
std::pair<std::string, int> RunGame(const std::string& arguments, bool withLog = false) {
  const auto game = TestPaths::BinaryDir() / "app" / "quillane";
  // The shell runs this line, so the path is quoted against spaces. Error output is either merged
  // into the pipe or thrown away; a test that looks for a logged message has to ask for the log.
  const std::string command =
      "'" + game.string() + "' " + arguments + (withLog ? " 2>&1" : " 2>/dev/null");
  std::string output;
  FILE* pipe = ::popen(command.c_str(), "r");
  // -1 stands for a game that did not start or did not exit by itself, for example one ended by a
  // signal, and matches no status a test expects.
  if (!pipe) return {"", -1};
  char buffer[4096];
  while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // Called after the output has been read to its end, so the game is never left writing to a
  // closed pipe. pclose waits for it and gives a wait status, from which the exit code still has
  // to be taken.
  const int status = ::pclose(pipe);
  return {output, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// The game's own configuration, with the player's data in a folder of the test's and, when given,
// what else it should say.
std::filesystem::path WriteConfiguration(const std::filesystem::path& folder,
                                         const nlohmann::json& more = nlohmann::json::object()) {
  nlohmann::json config = ShippedConfiguration::Values();
  // Merges nested objects key by key, and a null in `more` removes a key. The data folder is set
  // afterwards, so `more` cannot lead the game away from the test's folder.
  config.merge_patch(more);
  config["dataFolder"] = (folder / "player").string();
  const auto file = folder / "quillane.json";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // game reads it.
  std::ofstream(file) << config.dump();
  return file;
}

// Reads one JSON document per line. A malformed line throws and fails the test; a missing file
// gives an empty list, so callers check for that.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}
}  // namespace

TEST(AutoplayTest, PlaysTheAskedLevelsAndLeavesTheirRecordsInTheUserDatabase) {
  const auto game = TestPaths::BinaryDir() / "app" / "quillane";
  ASSERT_TRUE(std::filesystem::exists(game)) << "build the quillane target first: " << game;
  const auto data = TestPaths::FreshDir("autoplay");
  const auto config = WriteConfiguration(data);

  const auto [output, status] = RunGame("--headless --levels 3 --config '" + config.string() + "'");
  EXPECT_EQ(status, 0) << output;
  EXPECT_NE(output.find("Level 1 (Level 0001, 7 differences): won"), std::string::npos) << output;
  EXPECT_NE(output.find("Autoplay won 3 levels"), std::string::npos) << output;

  ASSERT_TRUE(std::filesystem::exists(data / "player" / "user.db"));
  RawFile db(data / "player" / "user.db");
  EXPECT_EQ(db.Value("User", 1, "levelCompleteCount"), "3");
  // The level to play next, one past the three that were won.
  EXPECT_EQ(db.Value("User", 1, "currentLevel"), "4");
  for (int id : {1, 2, 3}) EXPECT_EQ(db.Value("UserLevelDataTable", id, "progress"), "1") << id;

  // A second run continues where the first left off.
  const auto [again, againStatus] =
      RunGame("--headless --levels 1 --config '" + config.string() + "'");
  EXPECT_EQ(againStatus, 0);
  // The fourth level played is the one named Level 0005: the place in play order and the number in
  // the name are separate things.
  EXPECT_NE(again.find("Level 4 (Level 0005"), std::string::npos) << again;
}

TEST(AutoplayTest,
     SixLevelsLeaveTheirEventsWithEachAnalyticsServiceAndAnInterstitialAfterTheThird) {
  const auto data = TestPaths::FreshDir("autoplay-analytics");
  const auto config = WriteConfiguration(data);
  const auto [output, status] = RunGame("--headless --levels 6 --config '" + config.string() + "'");
  ASSERT_EQ(status, 0) << output;
  EXPECT_NE(output.find("Interstitial shown after level 3,"), std::string::npos) << output;
  // Together with the line above, this pins the first interstitial to the third level and not
  // earlier.
  EXPECT_EQ(output.find("Interstitial shown after level 2,"), std::string::npos) << output;

  const auto folder = data / "player" / "analytics";
  const auto attribution = Lines(folder / "appsflyer.jsonl");
  const auto metrics = Lines(folder / "yandexmetrica.jsonl");
  const auto appAnalytics = Lines(folder / "firebase.jsonl");
  const auto social = Lines(folder / "facebook.jsonl");
  for (const auto* file : {&attribution, &metrics, &appAnalytics, &social}) {
    EXPECT_FALSE(file->empty());
  }
  // The level events, in play order, each start followed by its finish.
  std::vector<std::string> levels;
  // -1 marks an event that was not found; the others are places in the log's sequence.
  long interstitialAt = -1, thirdFinishAt = -1, fourthStartAt = -1;
  for (const auto& line : metrics) {
    const std::string event = line.value("event", "");
    const auto& p = line["parameters"];
    if (event == "level_start" || event == "level_finish") {
      levels.push_back(event + " " + std::to_string(p["level_number"].get<int>()));
      if (event == "level_finish" && p["level_number"] == 3) thirdFinishAt = line["sequence"];
      if (event == "level_start" && p["level_number"] == 4) fourthStartAt = line["sequence"];
    }
    if (event == "video_ads_started" && p["placement"] == "after_level") {
      interstitialAt = line["sequence"];
    }
  }
  std::vector<std::string> expected;
  for (int level = 1; level <= 6; ++level) {
    expected.push_back("level_start " + std::to_string(level));
    expected.push_back("level_finish " + std::to_string(level));
  }
  // The bot continues from the sixth win: the seventh level starts.
  expected.push_back("level_start 7");
  // Thirteen events in all: six pairs of start and finish, then the start of the seventh level.
  // Comparing the whole list catches missing, doubled and swapped events alike.
  EXPECT_EQ(levels, expected);
  // The interstitial belongs between the third finish and the fourth start; one that was never
  // logged stays at -1 and fails here.
  EXPECT_GT(interstitialAt, thirdFinishAt);
  EXPECT_LT(interstitialAt, fourthStartAt);

  // The interstitial's revenue went to the three revenue services in the providers' order:
  // attribution, then app analytics; the social service only counts it towards its batch.
  long attributionRevenue = -1, appAnalyticsRevenue = -1;
  for (const auto& line : attribution) {
    if (line.value("event", "") == "ad_revenue" &&
        line["parameters"]["additional_parameters"]["ad_type"] == "INTER") {
      attributionRevenue = line["sequence"];
    }
  }
  for (const auto& line : appAnalytics) {
    if (line.value("event", "") == "purchase" && line["parameters"]["ad_format"] == "INTER") {
      appAnalyticsRevenue = line["sequence"];
    }
  }
  // These comparisons cross log files, so they rely on the services drawing their sequence numbers
  // from one common count. A revenue event that is missing stays at -1 and fails.
  EXPECT_GT(attributionRevenue, interstitialAt);
  EXPECT_GT(appAnalyticsRevenue, attributionRevenue);
  EXPECT_EQ(social.front()["call"], "init");
}

TEST(AutoplayTest, WithTheContentServerItDownloadsTheFirstPacksAndPlaysThroughThem) {
  // Lives until the end of the test, because its hit counts are read after the game has exited.
  ServedContent content;
  ASSERT_TRUE(content.started());
  const auto data = TestPaths::FreshDir("autoplay-packs");
  const auto config = WriteConfiguration(data, content.Configuration());
  const auto [output, status] =
      RunGame("--headless --levels 30 --config '" + config.string() + "'");
  EXPECT_EQ(status, 0) << output;
  // Level 21 is the first beyond the twenty built-in levels, so winning it shows that a downloaded
  // pack was really loaded and played.
  EXPECT_NE(output.find("Level 21 (Level 0021, 10 differences): won"), std::string::npos) << output;
  EXPECT_NE(output.find("Level 30 (Level 0030"), std::string::npos) << output;
  EXPECT_NE(output.find("Autoplay won 30 levels"), std::string::npos) << output;
  // The first pack came when the built-in levels ran out; the second in the background, from a
  // level of the first.
  EXPECT_EQ(content.server().Hits("/bundles/pack_0.bundle"), 1);
  EXPECT_EQ(content.server().Hits("/bundles/pack_1.bundle"), 1);
  EXPECT_EQ(content.server().Hits("/bundles/builtin.bundle"), 0);
}

// Asks for 25 levels where only the twenty built-in ones can be had, so the run has to stop early
// and say why.
TEST(AutoplayTest, WithoutAServerItPlaysTheBuiltInLevelsThenSaysNoPackCanBeDownloaded) {
  const auto data = TestPaths::FreshDir("autoplay-offline");
  const auto config = WriteConfiguration(data);
  const auto [output, status] =
      RunGame("--headless --levels 25 --config '" + config.string() + "'", true);
  // Status 2, not 0, tells a script that fewer levels were won than it asked for.
  EXPECT_EQ(status, 2) << output;
  EXPECT_NE(output.find("Level 20 (Level 0020"), std::string::npos) << output;
  EXPECT_EQ(output.find("Level 21 ("), std::string::npos) << output;
  EXPECT_NE(output.find("the next level pack cannot be downloaded"), std::string::npos) << output;
  RawFile db(data / "player" / "user.db");
  // The wins before the stop are kept, although the run as a whole reports failure.
  EXPECT_EQ(db.Value("User", 1, "levelCompleteCount"), "20");
}
