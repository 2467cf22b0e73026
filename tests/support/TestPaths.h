#pragma once
#include <filesystem>

// Where the suites find the source assets, the generated content and scratch folders.
namespace TestPaths {
std::filesystem::path Assets();
std::filesystem::path Generated();
std::filesystem::path BinaryDir();
// A fresh, empty folder under the build tree, unique to the running test.
std::filesystem::path FreshDir(const std::string& label);
}  // namespace TestPaths
