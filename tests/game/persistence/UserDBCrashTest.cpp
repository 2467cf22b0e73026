#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/persistence/UserDBFile.h"
#include "game/persistence/UserDBTestSupport.h"
#include "support/TestPaths.h"

extern char** environ;

namespace {
using Texts = std::vector<std::string>;

// The saver program (tests/children/dbsaver), which reports on a pipe what it has saved.
class Saver {
 public:
  explicit Saver(const std::filesystem::path& dataFolder) {
    const std::string program =
        (TestPaths::BinaryDir() / "tests/children/dbsaver/quillane_dbsaver").string();
    const std::string folder = dataFolder.string();
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> argv = {const_cast<char*>(program.c_str()),
                               const_cast<char*>(folder.c_str()), nullptr};
    int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fds[0];
    if (spawned != 0) throw std::runtime_error("cannot start " + program);
  }
  ~Saver() {
    Kill();
    close(out_);
  }

  // The next line, or empty when the program has ended.
  std::string ReadLine() {
    std::string line;
    char c;
    while (read(out_, &c, 1) == 1) {
      if (c == '\n') return line;
      line += c;
    }
    return "";
  }

  // Kills at once and returns the lines the program wrote before it died.
  Texts Kill() {
    Texts rest;
    if (pid_ <= 0) return rest;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
    for (std::string line = ReadLine(); !line.empty(); line = ReadLine()) rest.push_back(line);
    return rest;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
};

int Number(const std::string& text) { return std::stoi(text); }

// Every record holds one whole generation: the last reported one or the one being saved.
void ExpectWholeGenerations(RawFile& raw, int reported) {
  auto oneOf = [&](int value) { return value == reported || value == reported + 1; };
  Texts user = raw.Column(
      "SELECT value FROM User WHERE id = 1 AND field IN ('levelCount', 'starsCount', "
      "'hintsCount') ORDER BY field;");
  if (reported == 0 && user.size() != 3) return;  // killed before the first generation
  ASSERT_EQ(user.size(), 3u);
  const int userGeneration = Number(user[2]);
  EXPECT_TRUE(oneOf(userGeneration)) << userGeneration << " after reporting " << reported;
  if (userGeneration > 0) {
    EXPECT_EQ(user[0], user[1]);
    EXPECT_EQ(user[1], user[2]);
    EXPECT_EQ(raw.Value("User", 1, "isMusic"), userGeneration % 2 == 0 ? "True" : "False");
  }
  for (int id = 1; id <= 4; ++id) {
    Texts values = raw.Column(
        "SELECT DISTINCT value FROM UserLevelDataTable WHERE id = " + std::to_string(id) +
        " AND field IN ('time', 'hints', 'error', 'restarts');");
    if (values.empty()) {
      EXPECT_LE(reported, 0);
      continue;
    }
    ASSERT_EQ(values.size(), 1u) << "level " << id << " mixes generations";
    EXPECT_TRUE(oneOf(Number(values[0]))) << "level " << id;
  }
  Texts added = raw.Column(
      "SELECT id, COUNT(*), MIN(value), MAX(value) FROM UserLevelDataTable WHERE id > 1000 AND "
      "field IN ('time', 'hints', 'error', 'restarts') GROUP BY id;");
  EXPECT_TRUE(added.size() == static_cast<size_t>(reported) ||
              added.size() == static_cast<size_t>(reported) + 1)
      << added.size() << " new records after reporting " << reported;
  Texts whole = raw.Column(
      "SELECT id FROM UserLevelDataTable WHERE id > 1000 AND field IN ('time', 'hints', 'error', "
      "'restarts') GROUP BY id HAVING COUNT(*) = 4 AND MIN(value) = MAX(value) AND "
      "MIN(value) = CAST(id - 1000 AS TEXT);");
  EXPECT_EQ(whole.size(), added.size()) << "every new record is whole";
}

TEST(UserDBCrashTest, AKillAtAnyMomentLeavesAHealthyFileOfWholeRecords) {
  const auto dataFolder = TestPaths::FreshDir("crash");
  const unsigned seed = std::random_device()();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> generationsBeforeKill(0, 40);

  int reported = 0;  // the last generation the saver finished, over all rounds
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Saver saver(dataFolder);
    // Some kills land in the middle of start-up itself.
    const int wanted = round % 5 == 4 ? -1 : generationsBeforeKill(random);
    auto take = [&](const std::string& line) {
      std::istringstream words(line);
      std::string word;
      words >> word;
      if (word != "ready") {
        reported = Number(word);
        return;
      }
      int start = -1, integrityFailed = -1;
      words >> start >> integrityFailed;
      EXPECT_TRUE(start == reported || start == reported + 1)
          << "the start-up load sees the last saved generation";
      EXPECT_EQ(integrityFailed, 0);
      reported = start;
    };
    for (int n = 0; n <= wanted; ++n) take(saver.ReadLine());
    for (const auto& line : saver.Kill()) take(line);

    RawFile raw(dataFolder / "user.db");
    ASSERT_EQ(raw.Column("PRAGMA quick_check;"), Texts{"ok"});
    ExpectWholeGenerations(raw, reported);
    // A kill in the middle of refreshing the good copy leaves the previous one whole.
    const auto good = UserDBFile::GoodCopyPath(dataFolder / "user.db");
    if (std::filesystem::exists(good)) {
      RawFile copy(good);
      ASSERT_EQ(copy.Column("PRAGMA quick_check;"), Texts{"ok"});
      const Texts user = copy.Column(
          "SELECT value FROM User WHERE id = 1 AND field IN ('levelCount', 'starsCount', "
          "'hintsCount') ORDER BY field;");
      ASSERT_EQ(user.size(), 3u);
      const int generation = Number(user[1]);
      EXPECT_LE(generation, reported + 1);
      if (generation > 0) {
        EXPECT_TRUE(user[0] == user[1] && user[1] == user[2]) << "the copy holds one generation";
      }
    }
  }
}

int GenerationIn(const std::filesystem::path& file) {
  RawFile raw(file);
  EXPECT_EQ(raw.Column("PRAGMA quick_check;"), Texts{"ok"}) << file;
  const auto value = raw.Value("User", 1, "levelCount");
  return value ? Number(*value) : 0;
}

// A file found damaged at start is set aside and the good copy restored; a kill at any moment of
// that leaves the good copy whole, and the next start finds at least its progress.
TEST(UserDBCrashTest, AKillDuringARestoreLeavesTheGoodCopyAndTheProgressWhole) {
  const auto dataFolder = TestPaths::FreshDir("crash-restore");
  const auto db = dataFolder / "user.db";
  const auto good = UserDBFile::GoodCopyPath(db);
  {
    Saver saver(dataFolder);
    ASSERT_EQ(saver.ReadLine(), "ready 0 0");
    for (std::string line = saver.ReadLine(); Number(line) < 9; line = saver.ReadLine()) {
    }
  }
  int kept = GenerationIn(good);
  ASSERT_GE(kept, 4);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::ofstream(db, std::ios::binary | std::ios::trunc) << std::string(5000, 'x');
    {
      Saver saver(dataFolder);
      // Half the kills land in the middle of start-up, the rest once it restored and saved.
      if (round % 2 == 1) saver.ReadLine();
    }
    ASSERT_TRUE(std::filesystem::exists(good));
    const int now = GenerationIn(good);
    EXPECT_GE(now, kept) << "the good copy never goes back";
    kept = now;
  }
  Saver saver(dataFolder);
  std::istringstream ready(saver.ReadLine());
  std::string word;
  int start = -1;
  ready >> word >> start;
  EXPECT_EQ(word, "ready");
  EXPECT_GE(start, kept) << "the next start has at least the good copy's progress";
}
}  // namespace
