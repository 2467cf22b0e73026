/*
 * Loads configuration files written to a fresh folder and checks the resulting values and the
 * captured log. Both are global state, so the fixture clears them before a test, and the
 * configuration again afterwards to keep values from leaking into other tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <nlohmann/json.hpp>

#include "engine/core/Configuration.h"
#include "engine/core/Debug.h"
#include "support/TestPaths.h"

namespace {
namespace fs = std::filesystem;

class ConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Debug::ClearCaptured();
    Configuration::Clear();
    folder = TestPaths::FreshDir("configuration");
  }
  void TearDown() override { Configuration::Clear(); }

  fs::path Write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // path is handed out.
    std::ofstream(folder / name) << text;
    return folder / name;
  }

  fs::path folder;
};

TEST_F(ConfigurationTest, ANamedFileThatIsMissingIsSaidAndTheDefaultsApply) {
  Configuration::Load(folder / "quillane.json");
  EXPECT_TRUE(Debug::Captured().empty()) << "the default file is optional";

  // The second argument marks the file as asked for by name, which makes its absence an error.
  Configuration::Load(folder / "mine.json", true);
  EXPECT_TRUE(Debug::HasLogged("Configuration file " + (folder / "mine.json").string() +
                                   " cannot be read; the built-in defaults apply",
                               LogType::Error));
  EXPECT_EQ(Configuration::GetString("device.language", "none"), "none");
}

TEST_F(ConfigurationTest, ANamedFileIsRead) {
  Configuration::Load(Write("mine.json", R"({"device": {"language": "German"}})"), true);
  EXPECT_EQ(Configuration::GetString("device.language"), "German");
  EXPECT_TRUE(Debug::Captured().empty());
}

// Merging a value recurses once per level; a file nested past what a configuration needs would
// overflow the stack.
TEST_F(ConfigurationTest, NestingDeeperThanAConfigurationNeedsIsRefused) {
  // Set beforehand to show that a refused file leaves earlier values alone.
  Configuration::Set({{"device", {{"language", "German"}}}});
  const int depth = 200000;
  // The object adds one level to the 200000 nested arrays.
  const std::string deep = "{\"a\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
  Configuration::Load(Write("deep.json", deep), true);
  EXPECT_TRUE(Debug::HasLogged("nests deeper than 8 levels", LogType::Error));
  EXPECT_EQ(Configuration::GetString("device.language"), "German") << "what was set stays";

  // Exactly as deep as allowed still loads.
  std::string allowed = "1";
  for (int level = 0; level < Configuration::kMaxNesting; ++level)
    allowed = "{\"k\": " + allowed + "}";
  // The refusal above is still in the log and would fail the next check.
  Debug::ClearCaptured();
  Configuration::Load(Write("allowed.json", allowed), true);
  EXPECT_TRUE(Debug::Captured().empty());
  EXPECT_TRUE(Configuration::Values().contains("k"));
}
}  // namespace
