/*
 * Gives the build's fixed folders and makes scratch folders named after the running test.
 */
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace TestPaths {
std::filesystem::path Assets() { return QUILLANE_ASSETS_DIR; }
std::filesystem::path Generated() { return QUILLANE_GENERATED_DIR; }
std::filesystem::path BinaryDir() { return QUILLANE_BINARY_DIR; }

std::filesystem::path FreshDir(const std::string& label) {
  std::string name = label;
  // Null outside a running test, where the label and pid alone name the folder.
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info()) {
    name += std::string("-") + info->test_suite_name() + "-" + info->name();
  }
  // Parameterized tests have slashes in their names, which would otherwise nest folders.
  for (char& c : name) {
    if (c == '/' || c == ' ') c = '_';
  }
  // ctest runs tests in parallel processes; the pid keeps their folders apart.
  auto dir = BinaryDir() / "test-scratch" / (name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace TestPaths
