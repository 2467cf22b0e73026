#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "game/gameplay/GameplayScenario.h"
#include "game/startup/AddressablesManager.h"

namespace {
namespace fs = std::filesystem;

class AddressablesManagerTest : public GameplayScenario {
 protected:
  static AddressablesManager& Packs() { return *AddressablesManager::Instance(); }

  // A copy of the first pack that the test may change.
  void CopyFirstPack() {
    packsFolder = TestPaths::FreshDir("packs");
    fs::copy(TestPaths::Generated() / "packs" / "pack_0", packsFolder / "pack_0",
             fs::copy_options::recursive);
  }
};
}  // namespace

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

TEST_F(AddressablesManagerTest, BringingAPackInChecksItOnceAndRaisesTheEventsAskedFor) {
  StartAt(2);
  User().currentLevel = SafeInt(21);
  std::vector<std::string> raised;
  ScopedConnection a = Packs().LoadStartEvent.Subscribe([&](bool) { raised.push_back("start"); });
  ScopedConnection b = Packs().LoadEndEvent.Subscribe(
      [&](bool ok) { raised.push_back(ok ? "end ok" : "end failed"); });
  ScopedConnection c = Packs().NothingtToLoad.Subscribe([&](bool) { raised.push_back("nothing"); });
  struct Host : Component {};
  auto* host = GameObject::Create("host")->AddComponent<Host>();

  host->StartCoroutine(Packs().LoadLevelsFromServer(false));
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(User().nextLvlsPackIsLoaded);
  EXPECT_EQ(User().currentLvlNumberFromPack, 0);
  User().nextLvlsPackIsLoaded = false;
  host->StartCoroutine(Packs().LoadLevelsFromServer(true));
  EXPECT_EQ(raised, std::vector<std::string>{"nothing"});
  EXPECT_FALSE(User().nextLvlsPackIsLoaded);
}

TEST_F(AddressablesManagerTest, ALevelIsUsedOnlyWhenEveryFileIsTheOneItsManifestNames) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& pack)> change;
    const char* logged;
  };
  const Case cases[] = {
      {"a changed byte",
       [](const fs::path& pack) {
         std::fstream f(pack / "Level 0021.json", std::ios::in | std::ios::out | std::ios::binary);
         f.seekp(10);
         f.put(' ');
       },
       "does not match its manifest"},
      {"a file the manifest does not list",
       [](const fs::path& pack) { std::ofstream(pack / "Level 0021" / "extra.png") << "x"; },
       "is not listed"},
      {"a missing file",
       [](const fs::path& pack) { fs::remove(pack / "Level 0021" / "picture.png"); }, "is missing"},
      {"a manifest path that leaves the pack",
       [](const fs::path& pack) {
         auto manifest = nlohmann::json::parse(std::ifstream(pack / "manifest.json"));
         manifest["levels"][0]["files"][1]["path"] = "../../outside.png";
         std::ofstream(pack / "manifest.json") << manifest.dump();
       },
       "malformed level entry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CopyFirstPack();
    c.change(packsFolder / "pack_0");
    StartAt(2);
    EXPECT_FALSE(Packs().LoadServerLevel("Level 0021"));
    EXPECT_TRUE(harness->LoggedError(c.logged));
    EXPECT_TRUE(Packs().LoadServerLevel("Level 0022"));
    harness.reset();
  }
}

TEST_F(AddressablesManagerTest, UnknownKeysGiveNoLevelAndBuiltInKeysTheBuiltInLevel) {
  StartAt(2);
  EXPECT_FALSE(Packs().LoadServerLevel("Level 0999"));
  EXPECT_TRUE(harness->LoggedError("Level 0999 is in no level pack"));
  EXPECT_TRUE(Packs().LoadServerLevel("Level 0004"));
}
