/*
 * Runs the content system against a local server through the whole path: initialize, ask for the
 * size, download, load and clean. Every test awaits InitializeAsync first, since the catalogue it
 * brings is what the later calls look keys up in. LoadAsset reads the cache alone, so a bundle has
 * to be downloaded before its keys load. The data folder outlives a harness, which lets a test
 * start the game again and find the earlier catalogue and bundles. Outcomes are steered by
 * changing the served catalogue, damaging a stored bundle or stopping the server.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/res/AtomicFile.h"
#include "sdk/content/ContentSystem.h"
#include "support/ServedContent.h"

namespace {
namespace fs = std::filesystem;
using Content::ContentSystem;
using Content::Operation;
using Content::OperationStatus;

// The content system alone, against a content server on loopback. The served folder is a copy of
// the published catalogue beside the published bundles, so a test may change the catalogue.
class ContentSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    served = TestPaths::FreshDir("served");
    fs::copy_file(TestPaths::Generated() / "content" / "catalogue.json", served / "catalogue.json");
    // The bundles are linked, not copied, so writing through this folder would change the
    // published files that other tests use.
    fs::create_directory_symlink(TestPaths::Generated() / "content" / "bundles",
                                 served / "bundles");
    content = std::make_unique<ServedContent>(served);
    ASSERT_TRUE(content->started());
    data = TestPaths::FreshDir("data");
    // Comes last, because it needs both the data folder and the configuration of the running
    // server.
    Start();
  }
  void TearDown() override { harness.reset(); }

  // A run of the game on the same data folder.
  void Start() {
    // The old run ends before the new one is built. Without this line the assignment below would
    // construct the second harness while the first still held the data folder.
    harness.reset();
    Harness::Options options;
    options.dataFolder = data;
    options.configuration = content->Configuration();
    harness = std::make_unique<Harness>(options);
  }
  Operation Await(Operation op) {
    EXPECT_FALSE(op.IsDone()) << "an operation never ends inside the call that starts it";
    // Waits for an end of either kind; whether the operation succeeded is left to the caller to
    // check.
    EXPECT_TRUE(harness->StepUntil([&] { return op.IsDone(); }, 3000));
    return op;
  }
  fs::path Bundles() const { return data / "content" / "bundles"; }
  std::vector<fs::path> CacheFiles() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(data / "content")) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
  }

  fs::path served;
  fs::path data;
  std::unique_ptr<ServedContent> content;
  std::unique_ptr<Harness> harness;
};
}  // namespace

TEST_F(ContentSystemTest, SizesDownloadsAndLoadsByKeyFromTheCacheOnly) {
  ASSERT_EQ(Await(ContentSystem::InitializeAsync()).Status(), OperationStatus::Succeeded);
  // Three keys in two bundles, so one bundle is asked for twice and must be counted once in the
  // size.
  const std::vector<std::string> keys = {"Level 0021", "Level 0030", "Level 0031"};
  const Operation size = Await(ContentSystem::GetDownloadSizeAsync(keys));
  ASSERT_EQ(size.Status(), OperationStatus::Succeeded);
  EXPECT_EQ(size.Result(),
            static_cast<std::int64_t>(fs::file_size(served / "bundles" / "pack_0.bundle") +
                                      fs::file_size(served / "bundles" / "pack_1.bundle")));
  // Loading does not start a download by itself: a key whose bundle is not in the cache is an
  // error.
  EXPECT_NE(ContentSystem::LoadAsset("Level 0021").error.find("not downloaded"), std::string::npos);

  const Operation download = Await(ContentSystem::DownloadDependenciesAsync(keys));
  ASSERT_EQ(download.Status(), OperationStatus::Succeeded) << download.Message();
  EXPECT_FLOAT_EQ(download.PercentComplete(), 1.f);
  EXPECT_EQ(Await(ContentSystem::GetDownloadSizeAsync(keys)).Result(), 0);
  const auto load = ContentSystem::LoadAsset("Level 0031");
  ASSERT_TRUE(load.handle.IsValid()) << load.error;
  EXPECT_EQ(load.handle.path().filename(), "Level 0031.json");
  EXPECT_TRUE(fs::is_regular_file(load.handle.path()));
  // The first folder below "unpacked" has a name of 64 characters, the length of a SHA-256 digest
  // in hex.
  EXPECT_EQ(
      fs::relative(load.handle.path(), data / "content" / "unpacked").begin()->string().size(),
      64u);

  // One unknown key fails the whole request, even beside a key whose bundle is already in the
  // cache.
  const Operation unknown =
      Await(ContentSystem::GetDownloadSizeAsync({"Level 0021", "Level 0999"}));
  EXPECT_EQ(unknown.Status(), OperationStatus::Failed);
  EXPECT_NE(unknown.Message().find("Level 0999"), std::string::npos);
}

TEST_F(ContentSystemTest, ABundleDamagedInTheCacheIsDroppedAndDownloadedAgain) {
  Await(ContentSystem::InitializeAsync());
  ASSERT_EQ(Await(ContentSystem::DownloadDependenciesAsync({"Level 0021"})).Status(),
            OperationStatus::Succeeded);
  fs::path stored;
  // A single bundle was downloaded, so the loop ends with its path.
  for (const auto& entry : fs::directory_iterator(Bundles())) stored = entry.path();
  {
    // Opened for both reading and writing, because output alone would empty the file. The inner
    // scope closes the stream, so the changed byte is on disk before the load reads it.
    std::fstream file(stored, std::ios::in | std::ios::out | std::ios::binary);
    // One byte is overwritten and the size stays the same, so the damage can be noticed by the
    // contents alone. The bundle must be longer than 5000 bytes for this to hold.
    file.seekp(5000);
    file.put('\x01');
  }
  const auto load = ContentSystem::LoadAsset("Level 0021");
  EXPECT_FALSE(load.handle.IsValid());
  EXPECT_NE(load.error.find("damaged"), std::string::npos) << load.error;
  EXPECT_FALSE(fs::exists(stored));
  // A size above 0 shows that the dropped bundle counts as missing again.
  EXPECT_GT(Await(ContentSystem::GetDownloadSizeAsync({"Level 0021"})).Result(), 0);
  ASSERT_EQ(Await(ContentSystem::DownloadDependenciesAsync({"Level 0021"})).Status(),
            OperationStatus::Succeeded);
  EXPECT_TRUE(ContentSystem::LoadAsset("Level 0021").handle.IsValid());
}

TEST_F(ContentSystemTest, ARefusedOrUnreachableCatalogueLeavesTheLastGoodOneInUse) {
  Await(ContentSystem::InitializeAsync());
  ASSERT_EQ(Await(ContentSystem::DownloadDependenciesAsync({"Level 0021"})).Status(),
            OperationStatus::Succeeded);
  const std::string kept = *AtomicFile::Read(data / "content" / "catalogue.json");

  // Valid JSON of the supported format, but "keys" is a number, so the catalogue is refused for
  // its shape.
  std::ofstream(served / "catalogue.json") << R"({"formatVersion": 1, "bundles": [], "keys": 3})";
  Start();
  const Operation refused = Await(ContentSystem::InitializeAsync());
  // Initializing still succeeds, since the stored catalogue can serve; the refusal is told in the
  // message and the log.
  EXPECT_EQ(refused.Status(), OperationStatus::Succeeded);
  EXPECT_NE(refused.Message().find("is refused"), std::string::npos) << refused.Message();
  EXPECT_TRUE(harness->LoggedError("is refused"));
  EXPECT_EQ(*AtomicFile::Read(data / "content" / "catalogue.json"), kept);
  EXPECT_TRUE(ContentSystem::LoadAsset("Level 0021").handle.IsValid());

  content->server().Stop();
  // A new run with no server to ask, so the catalogue and the bundle can come from the data folder
  // alone.
  Start();
  const Operation offline = Await(ContentSystem::InitializeAsync());
  EXPECT_NE(offline.Message().find("catalogue of the last run"), std::string::npos);
  EXPECT_TRUE(ContentSystem::LoadAsset("Level 0021").handle.IsValid());
}

TEST_F(ContentSystemTest, CleaningKeepsWhatTheCatalogueNamesAndWhatIsHeld) {
  Await(ContentSystem::InitializeAsync());
  ASSERT_EQ(Await(ContentSystem::DownloadDependenciesAsync({"Level 0021", "Level 0031"})).Status(),
            OperationStatus::Succeeded);
  Content::AssetLoad held = ContentSystem::LoadAsset("Level 0031");
  ASSERT_TRUE(held.handle.IsValid());
  // Copied while the handle is valid, because the path is checked again after the release.
  const fs::path heldFile = held.handle.path();
  // The server now publishes the first pack alone.
  auto catalogue = nlohmann::json::parse(std::ifstream(served / "catalogue.json"));
  nlohmann::json bundles = nlohmann::json::array();
  for (const auto& bundle : catalogue["bundles"]) {
    if (bundle["name"] == "pack_0") bundles.push_back(bundle);
  }
  catalogue["bundles"] = bundles;
  // The keys are filtered along with the bundles, since a key that names an unlisted bundle would
  // get the whole catalogue refused.
  nlohmann::json keys = nlohmann::json::object();
  for (const auto& [key, entry] : catalogue["keys"].items()) {
    if (entry["bundle"] == "pack_0") keys[key] = entry;
  }
  catalogue["keys"] = keys;
  std::ofstream(served / "catalogue.json") << catalogue.dump();
  // Initialized again within the same run: a restart would end the harness under which the asset
  // is held.
  ASSERT_EQ(Await(ContentSystem::InitializeAsync()).Status(), OperationStatus::Succeeded);
  // Named like a bundle download that was cut short. The count of 2 below shows that cleaning
  // removes it too.
  std::ofstream(Bundles() / (std::string(64, 'c') + ".part")) << "left over";

  ContentSystem::CleanBundleCache();
  EXPECT_EQ(std::distance(fs::directory_iterator(Bundles()), fs::directory_iterator()), 2)
      << "the first pack, and the second while it is held";
  EXPECT_TRUE(fs::is_regular_file(heldFile));
  // With the last hold gone, the next cleaning may remove the second pack together with its
  // unpacked file.
  held.handle.Release();
  ContentSystem::CleanBundleCache();
  EXPECT_EQ(std::distance(fs::directory_iterator(Bundles()), fs::directory_iterator()), 1);
  EXPECT_FALSE(fs::exists(heldFile));
}
