#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/harness/Harness.h"
#include "support/EngineTest.h"
#include "support/TestPaths.h"

// Each test starts the engine as a device of its own (system language and culture), since the
// locale service picks its language once per run.
class LocaleTest : public EngineTest {
 protected:
  void SetUp() override {}

  static std::vector<std::filesystem::path> ShippedRoots() {
    return {TestPaths::Assets() / "Resources", TestPaths::Generated() / "Resources"};
  }
  // The given root in front of the shipped tables, so that its files win.
  static std::vector<std::filesystem::path> InFrontOfShipped(const std::filesystem::path& root) {
    auto roots = ShippedRoots();
    roots.insert(roots.begin(), root);
    return roots;
  }

  void StartDevice(const std::string& language, const std::string& culture,
                   std::vector<std::filesystem::path> roots = ShippedRoots()) {
    Harness::Options options = DefaultOptions();
    options.configuration = {{"device", {{"language", language}, {"culture", culture}}}};
    options.resourceRoots = std::move(roots);
    harness = std::make_unique<Harness>(options);
  }

  // A fresh resource root holding "Localization/text_<code>.json" files with the given contents.
  static std::filesystem::path TablesRoot(const std::string& label,
                                          const std::map<std::string, std::string>& files) {
    const auto root = TestPaths::FreshDir(label);
    std::filesystem::create_directories(root / "Localization");
    for (const auto& [code, content] : files) {
      std::ofstream(root / "Localization" / ("text_" + code + ".json"), std::ios::binary)
          << content;
    }
    return root;
  }

  // The text of an id in a shipped table, read straight from the file.
  static std::string ShippedText(const std::string& code, const std::string& id) {
    std::ifstream in(
        TestPaths::Assets() / "Resources" / "Localization" / ("text_" + code + ".json"),
        std::ios::binary);
    const auto table = nlohmann::json::parse(in, nullptr, false);
    std::string text;
    if (table.is_array()) {
      for (const auto& row : table) {
        if (row.value("id", std::string()) == id) text = row.value("text", std::string());
      }
    }
    EXPECT_FALSE(text.empty()) << "no \"" << id << "\" in the shipped " << code << " table";
    return text;
  }

  // Where the line stands in the captured log, or -1.
  int LogIndex(const std::string& line) const {
    const auto& log = harness->Log();
    for (size_t i = 0; i < log.size(); ++i) {
      if (log[i].message == line) return static_cast<int>(i);
    }
    return -1;
  }
};
