/*
 * Runs the level pack service against a local content server that can be told to fail, and checks
 * which events it raises, what it records for the player and what it leaves in the cache folder. A
 * test places the player just before the first pack, sets a fault, subscribes a recorder and then
 * steps the game until the recorder has seen an end. Faults apply to a path pattern and stay until
 * they are replaced. Levels are then asked for by key, to show that the cache and not the event
 * alone decides what can be played.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "game/gameplay/GameplayScenario.h"
#include "game/startup/AddressablesManager.h"

namespace {
namespace fs = std::filesystem;
using Fault = ContentServer::Fault;

// What the service raised, in order.
struct Raised {
  // The callbacks hold this object's address, so a recorder must not be copied or moved while it
  // is subscribed. It has to exist before the run starts, or it misses the first events.
  explicit Raised(AddressablesManager& packs) {
    connections.emplace_back(packs.LoadStartEvent.Subscribe(
        [this](bool running) { events.push_back(running ? "start running" : "start done"); }));
    connections.emplace_back(
        packs.LoadProgressEvent.Subscribe([this](float p) { progress.push_back(p); }));
    connections.emplace_back(packs.LoadEndEvent.Subscribe(
        [this](bool ok) { events.push_back(ok ? "end ok" : "end failed"); }));
    connections.emplace_back(
        packs.LoadFailedEvent.Subscribe([this](bool) { events.push_back("failed"); }));
    connections.emplace_back(
        packs.NothingtToLoad.Subscribe([this](bool) { events.push_back("nothing"); }));
  }
  // A run with events ends in "end ok", "end failed" or "nothing". The separate "failed" event
  // does not count, so the failure tests also prove that it comes no later than the frame of "end
  // failed".
  bool Ended() const {
    return std::find_if(events.begin(), events.end(), [](const std::string& e) {
             return e.rfind("end", 0) == 0 || e == "nothing";
           }) != events.end();
  }

  std::vector<std::string> events;
  std::vector<float> progress;
  // Declared last and therefore destroyed first, while the vectors the callbacks write to still
  // exist.
  std::vector<ScopedConnection> connections;
};

class AddressablesManagerTest : public GameplayScenario {
 protected:
  static AddressablesManager& Packs() { return *AddressablesManager::Instance(); }

  // The player has won the built-in levels and stands at the first pack's first position; the
  // level in play is an earlier one, so that nothing but the service asks for the pack.
  void StartBeforeTheFirstPack() {
    StartAt(2);
    User().levelCompleteCount = SafeInt(20);
    User().currentLevel = SafeInt(21);
    // Saved, so that a later launch in the same data folder starts from this position.
    User().Save();
  }

  // A component of its own to host a pack run, as the play button and the level loader do.
  static Component* NewHost() {
    struct Host : Component {};
    // Each host has its own object, so a test can destroy one and end just the run it carries.
    return GameObject::Create("Host")->AddComponent<Host>();
  }

  // Runs the service's pack download with events, as the play button does, to its end.
  void RunDownload(Raised& raised) {
    NewHost()->StartCoroutine(Packs().LoadLevelsFromServer(true));
    // A failed assertion here leaves this helper but not the calling test.
    ASSERT_TRUE(harness->StepUntil([&] { return raised.Ended(); }, 2000));
  }

  // The names in the cache's bundle folder.
  std::vector<std::string> CachedBundleFiles() const {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a folder that does not exist yet gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(dataFolder / "content" / "bundles", ec)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  static bool AnyEndsWith(const std::vector<std::string>& names, const std::string& end) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& name) {
      // The length is compared first, because a name shorter than the ending would make the start
      // position wrap around.
      return name.size() >= end.size() &&
             name.compare(name.size() - end.size(), end.size(), end) == 0;
    });
  }

  // Counts messages equal to the text, so a result that is logged twice is noticed.
  int Logged(const std::string& text) const {
    return static_cast<int>(std::count_if(harness->Log().begin(), harness->Log().end(),
                                          [&](const LogEntry& e) { return e.message == text; }));
  }
};
}  // namespace

// Keys follow the order table and not the level numbers: position 22 holds "Level 0023". The index
// is zero-based, so level 21 gives 20. The table has 60 positions, which leaves five keys from
// position 56 and none from 61.
TEST_F(AddressablesManagerTest, TheNextPackIsTheKeysOfTheNextPositionsOfTheOrder) {
  StartAt(2);
  User().currentLevel = SafeInt(21);
  EXPECT_EQ(Packs().GetCurrentLevelsToLoad(),
            (std::vector<std::string>{"Level 0021", "Level 0023", "Level 0022", "Level 0024",
                                      "Level 0025", "Level 0027", "Level 0026", "Level 0028",
                                      "Level 0029", "Level 0030"}));
  EXPECT_EQ(Packs().currentLvlvIndexInList, 20);
  // Positions past the table's end have no key.
  User().currentLevel = SafeInt(56);
  EXPECT_EQ(Packs().GetCurrentLevelsToLoad().size(), 5u);
  User().currentLevel = SafeInt(61);
  EXPECT_TRUE(Packs().GetCurrentLevelsToLoad().empty());
}

TEST_F(AddressablesManagerTest, APackDownloadsWithRisingProgressAndItsLevelsLoadFromTheCache) {
  StartBeforeTheFirstPack();
  // A slow transfer spans several frames, which gives more than one progress report to compare.
  content->server().SetFault(Fault::Slow, "/bundles/*");
  Raised raised(Packs());
  RunDownload(raised);
  EXPECT_EQ(raised.events, (std::vector<std::string>{"start running", "end ok"}));
  ASSERT_GE(raised.progress.size(), 2u);
  EXPECT_GT(raised.progress.front(), 0.f);
  for (size_t i = 1; i < raised.progress.size(); ++i) {
    // Each report must exceed the one before by more than a tenth: after 0.50 the next has to be
    // above 0.55. The check on the first value keeps this from passing on zeros.
    EXPECT_GT(raised.progress[i], raised.progress[i - 1] * 1.1f) << i;
  }
  EXPECT_LE(raised.progress.back(), 1.f);
  EXPECT_TRUE(User().nextLvlsPackIsLoaded);
  EXPECT_EQ(User().currentLvlNumberFromPack, 0);
  EXPECT_EQ(Logged("LVLs Pack Load Succeeded"), 1);
  // The levels of a pack share one bundle, so the first and the last of its keys load from a
  // single file.
  EXPECT_EQ(CachedBundleFiles().size(), 1u);
  EXPECT_TRUE(AnyEndsWith(CachedBundleFiles(), ".bundle"));

  EXPECT_TRUE(Packs().LoadServerLevel("Level 0021"));
  EXPECT_TRUE(Packs().LoadServerLevel("Level 0030"));
  for (const auto& line : harness->Log()) EXPECT_NE(line.type, LogType::Error) << line.message;
}

TEST_F(AddressablesManagerTest, EveryFailedDownloadEndsInTheFailurePathWithNothingHalfWritten) {
  struct Case {
    Fault fault;
    const char* logged;
  };
  const Case cases[] = {
      {Fault::DropMidBody, "Transferred a partial file"},
      {Fault::NotFound, "the server answered 404"},
      {Fault::Truncate, "bytes arrived"},
      {Fault::WrongBytes, "the bytes are not the published ones"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    StartBeforeTheFirstPack();
    content->server().SetFault(c.fault, "/bundles/*");
    Raised failed(Packs());
    RunDownload(failed);
    EXPECT_EQ(failed.events, (std::vector<std::string>{"start running", "end failed", "failed"}));
    EXPECT_EQ(Logged("Failed To Load The LVLs Pack"), 1);
    EXPECT_TRUE(harness->LoggedError(c.logged));
    EXPECT_FALSE(User().nextLvlsPackIsLoaded);
    // Neither a bundle nor a part file may stay behind, whichever way the transfer failed.
    EXPECT_TRUE(CachedBundleFiles().empty());
    EXPECT_FALSE(Packs().LoadServerLevel("Level 0021"));

    // The server mends; the next try brings the pack in.
    content->server().SetFault(Fault::None);
    Raised retried(Packs());
    RunDownload(retried);
    EXPECT_EQ(retried.events.back(), "end ok");
    EXPECT_TRUE(User().nextLvlsPackIsLoaded);
    EXPECT_TRUE(Packs().LoadServerLevel("Level 0021"));
    // Ends this case's game, so the next case starts with its own log and the counts of one hold
    // again.
    harness.reset();
  }
}

TEST_F(AddressablesManagerTest, ASizeThatCannotBeAskedIsAFailureNotNothingToLoad) {
  // Set before the game starts, so that no earlier request can bring the catalogue in. The size is
  // then unknown, and the run fails before "start running" is raised.
  content->server().SetFault(Fault::NotFound, "/catalogue.json");
  StartBeforeTheFirstPack();
  Raised raised(Packs());
  RunDownload(raised);
  EXPECT_EQ(raised.events, (std::vector<std::string>{"end failed", "failed"}));
  EXPECT_EQ(Logged("Failed To Load The LVLs Pack"), 1);
  EXPECT_TRUE(harness->LoggedError("Level pack size unknown"));
  EXPECT_FALSE(User().nextLvlsPackIsLoaded);
}

// The first run raises events and the second, started with false, is silent. Once the first is
// destroyed no "end ok" follows, yet the player's record is still written, so the recording cannot
// hang on the run that raised the events.
TEST_F(AddressablesManagerTest, RunsForOnePackShareOneDownloadWhoseEndTheServiceRecordsOnce) {
  StartBeforeTheFirstPack();
  content->server().SetFault(Fault::HoldMidBody, "/bundles/*");
  Raised raised(Packs());
  Component* button = NewHost();
  button->StartCoroutine(Packs().LoadLevelsFromServer(true));
  NewHost()->StartCoroutine(Packs().LoadLevelsFromServer(false));
  ASSERT_TRUE(harness->StepUntil([&] { return !raised.progress.empty(); }, 2000));
  // Half of it is in: only a part file so far, and nothing recorded.
  EXPECT_FALSE(AnyEndsWith(CachedBundleFiles(), ".bundle"));
  EXPECT_TRUE(AnyEndsWith(CachedBundleFiles(), ".part"));
  EXPECT_FALSE(User().nextLvlsPackIsLoaded);
  // The button's window closes while the pack arrives: its run ends with it.
  DestroyImmediate(button->gameObject());
  content->server().SetFault(Fault::None);
  ASSERT_TRUE(harness->StepUntil([] { return User().nextLvlsPackIsLoaded; }, 2000));
  // A second record or request by the silent run would show within these frames.
  harness->Step(5);
  EXPECT_EQ(content->server().Hits("/bundles/pack_0.bundle"), 1);
  EXPECT_EQ(Logged("LVLs Pack Load Succeeded"), 1);
  EXPECT_EQ(raised.events, std::vector<std::string>{"start running"});

  // In the cache already: nothing to download, and the record is left as it is.
  User().nextLvlsPackIsLoaded = false;
  Raised again(Packs());
  RunDownload(again);
  EXPECT_EQ(again.events, std::vector<std::string>{"nothing"});
  EXPECT_FALSE(User().nextLvlsPackIsLoaded);
  EXPECT_EQ(content->server().Hits("/bundles/pack_0.bundle"), 1);
}

TEST_F(AddressablesManagerTest, ARestartOfflinePlaysThePacksAlreadyCachedAndCleansWhatIsStale) {
  StartBeforeTheFirstPack();
  Raised raised(Packs());
  RunDownload(raised);
  ASSERT_EQ(raised.events.back(), "end ok");
  // What an interrupted run or an older catalogue left behind.
  const fs::path bundles = dataFolder / "content" / "bundles";
  std::ofstream(bundles / (std::string(64, 'a') + ".bundle")) << "old";
  std::ofstream(bundles / (std::string(64, 'b') + ".part")) << "half";

  // The server is gone before the launch, so the catalogue and the level can come from disk alone.
  content->server().Stop();
  LaunchGame();
  ASSERT_NE(Controller().Level(), nullptr);
  EXPECT_EQ(Level().gameObject()->name, "Level 0021");
  ASSERT_TRUE(
      harness->StepUntil([&] { return harness->Logged("Content system initialised"); }, 600));
  EXPECT_TRUE(harness->Logged("playing from the catalogue of the last run"));
  // The two planted files are gone and the bundle of the real pack is still there.
  EXPECT_EQ(CachedBundleFiles().size(), 1u);
  FindAllPairs();
  EXPECT_EQ(Events("level_finish").back().parameters["level_id"], 21);
}

// Three kinds of key: one that is not in the catalogue, one that is published but not downloaded,
// and one built into the game. The first two are told apart by their log messages.
TEST_F(AddressablesManagerTest, KeysNobodyPublishedOrNotDownloadedGiveNoLevelButBuiltInOnesDo) {
  StartAt(2);
  harness->Step(5);
  EXPECT_FALSE(Packs().LoadServerLevel("Level 0999"));
  EXPECT_TRUE(harness->LoggedError("the catalogue does not hold \"Level 0999\""));
  EXPECT_FALSE(Packs().LoadServerLevel("Level 0021"));
  EXPECT_TRUE(harness->LoggedError("which is not downloaded"));
  EXPECT_TRUE(Packs().LoadServerLevel("Level 0004"));
}
