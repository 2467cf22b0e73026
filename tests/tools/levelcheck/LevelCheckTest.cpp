/*
 * Runs the level checker as a separate program on a copy of one generated level, before and after
 * spoiling a rectangle, and compares its exit code and printed complaints.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TestPaths.h"

namespace {
namespace fs = std::filesystem;

struct CheckRun {
  int status;
  std::string output;
};

// Standard error is merged into the captured output. A status of -1 means that the program could
// not be started or did not exit normally, which keeps both apart from a real exit code.
CheckRun LevelCheck(const fs::path& folder) {
  const std::string command = "'" +
                              (TestPaths::BinaryDir() / "tools/levelcheck/levelcheck").string() +
                              "' '" + folder.string() + "' 2>&1";
  CheckRun run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  // pclose waits for the program and returns a wait status, so the exit code must be unpacked from
  // it.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A generated level with a rectangle moved so far right that its far edge, summed in int, would
// wrap round to a negative number and pass for inside the picture.
TEST(LevelCheckTest, ARectangleWhoseFarEdgePassesTheIntRangeIsRefused) {
  const fs::path folder = TestPaths::FreshDir("levelcheck");
  const fs::path generated = TestPaths::Generated() / "Resources" / "Levels";
  fs::copy(generated / "Level 0002", folder / "Level 0002", fs::copy_options::recursive);
  fs::copy(generated / "Level 0002.json", folder / "Level 0002.json");
  // The untouched copy must pass, which ties the later refusal to the edit.
  const CheckRun sound = LevelCheck(folder);
  ASSERT_EQ(sound.status, 0) << sound.output;

  std::ifstream in(folder / "Level 0002.json");
  nlohmann::json level = nlohmann::json::parse(in);
  // Closed before the same file is rewritten below.
  in.close();
  // The largest int is 2147483647, so a width above 47 pushes the far edge past it.
  level["upTriggers"][0]["rect"]["x"] = 2147483600;
  std::ofstream(folder / "Level 0002.json") << level.dump(2);
  const CheckRun broken = LevelCheck(folder);
  EXPECT_EQ(broken.status, 1) << broken.output;
  EXPECT_NE(broken.output.find("upTriggers[0] rect 2147483600,"), std::string::npos)
      << broken.output;
  EXPECT_NE(broken.output.find("is not inside the picture"), std::string::npos) << broken.output;
}
}  // namespace
