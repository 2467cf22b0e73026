#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/harness/Harness.h"
#include "sdk/content/ContentSystem.h"
#include "support/TestPaths.h"
#include "tools/content-server/ContentServer.h"

// The published content (the build's catalogue and bundles, or a copy a test changes) served by a
// real content server on 127.0.0.1, and the configuration that points the game's catalogue and
// connectivity probe at it.
class ServedContent {
 public:
  explicit ServedContent(std::filesystem::path root = TestPaths::Generated() / "content")
      : server_(std::move(root)) {
    started_ = server_.Start();
  }

  bool started() const { return started_; }
  ContentServer& server() { return server_; }
  nlohmann::json Configuration() const {
    return {{"content",
             {{"catalogueUrl", server_.Url("/catalogue.json")}, {"probeUrl", server_.Url("/")}}}};
  }

  // Keys "Level 0021" ... of the level ids from `first` to `last`.
  static std::vector<std::string> LevelKeys(int first, int last) {
    std::vector<std::string> keys;
    char key[16];
    for (int id = first; id <= last; ++id) {
      std::snprintf(key, sizeof key, "Level %04d", id);
      keys.push_back(key);
    }
    return keys;
  }

  // The build's bundles served beside a catalogue the test changes, as a server that publishes
  // something else would.
  static std::unique_ptr<ServedContent> WithCatalogue(
      const std::function<void(nlohmann::json&)>& change) {
    const std::filesystem::path published = TestPaths::Generated() / "content";
    const std::filesystem::path root = TestPaths::FreshDir("served");
    nlohmann::json catalogue = nlohmann::json::parse(std::ifstream(published / "catalogue.json"));
    change(catalogue);
    std::ofstream(root / "catalogue.json") << catalogue.dump(2);
    std::filesystem::create_directory_symlink(published / "bundles", root / "bundles");
    return std::make_unique<ServedContent>(root);
  }

  // Brings the bundles of the keys into the running game's cache through the content system, as
  // a player who has played on has them, calling `step` for each frame; why not, or empty when
  // they came.
  static std::string Download(const std::function<void()>& step,
                              const std::vector<std::string>& keys) {
    const auto until = [&](const Content::Operation& op, int frames) {
      for (int i = 0; i < frames && !op.IsDone(); ++i) step();
      return op.IsDone();
    };
    const Content::Operation init = Content::ContentSystem::InitializeAsync();
    if (!until(init, 2000)) return "no catalogue came";
    const Content::Operation download = Content::ContentSystem::DownloadDependenciesAsync(keys);
    if (!until(download, 20000)) return "no end of download";
    return download.Status() == Content::OperationStatus::Succeeded ? "" : download.Message();
  }

 private:
  ContentServer server_;
  bool started_ = false;
};
