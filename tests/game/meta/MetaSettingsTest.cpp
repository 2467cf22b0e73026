/*
 * Compares the loaded meta settings with "assets/meta/areas.json", the description the areas are
 * drawn from, so that the two cannot drift apart unnoticed. The fixture loads both before each
 * test. One test walks them side by side by area index and looks up each piece's source layer by
 * its id, checking links, sounds, texts and sprites on a copy of the area's template. The other
 * needs only the settings and checks how prices and rewards develop from card to card and from
 * area to area.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "game/localisation/LocaleService.h"
#include "game/meta/AreaLayersContainer.h"
#include "game/meta/MetaSettings.h"
#include "support/EngineTest.h"

namespace {
// The build sounds that "assets/meta/areas.json" names, as the settings store them.
const std::map<std::string, SoundTypes>& BuildSounds() {
  // Kept by hand: a layer that names a sound absent from this table fails the area test, so a new
  // sound in the JSON needs an entry here too.
  static const std::map<std::string, SoundTypes> sounds = {
      {"CommonBuildSound", SoundTypes::CommonBuildSound},
      {"CommonBuildSound2", SoundTypes::CommonBuildSound2},
      {"CommonBuildSound3", SoundTypes::CommonBuildSound3},
      {"HummerSound", SoundTypes::HummerSound},
      {"ClothSound", SoundTypes::ClothSound},
      {"FlowersSound", SoundTypes::FlowersSound},
      {"MeowSound", SoundTypes::MeowSound},
      {"LightSound", SoundTypes::LightSound},
      {"Light2Sound", SoundTypes::Light2Sound},
      {"PlatesSound", SoundTypes::PlatesSound},
      {"DetailsSound", SoundTypes::DetailsSound},
      {"JarsSound", SoundTypes::JarsSound},
      {"TilesSound", SoundTypes::TilesSound},
      {"TableSound", SoundTypes::TableSound},
      {"ChairSound", SoundTypes::ChairSound},
      {"StackSound", SoundTypes::StackSound},
      {"TreeSound", SoundTypes::TreeSound},
      {"RopeSound", SoundTypes::RopeSound},
      {"LadderSound", SoundTypes::LadderSound},
      {"PutSound", SoundTypes::PutSound},
      {"SignSound", SoundTypes::SignSound},
  };
  return sounds;
}

bool HasEnglishText(const std::string& id) {
  // A missing id comes back as its own error marker, for example "[Error=goal_x]" for "goal_x", so
  // any other result means a text was found.
  return Core::Services::LocaleService::Instance().GetString(id) != "[Error=" + id + "]";
}

class MetaSettingsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    settings = Resources::Load<MetaSettings>(MetaSettings::SETTINGS_ASSET_PATH);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the settings
    // without checking for null.
    ASSERT_NE(settings, nullptr);
    std::ifstream areasFile(TestPaths::Assets() / "meta" / "areas.json");
    // A file that is absent or malformed makes the parse throw, which fails the test here instead
    // of leaving an empty list to compare with.
    areas = nlohmann::json::parse(areasFile)["areas"];
  }

  std::shared_ptr<MetaSettings> settings;
  nlohmann::json areas;
};
}  // namespace

TEST_F(MetaSettingsTest, EveryAreaIsTheOneItsArtIsDrawnFromAndEveryPieceAndSpriteIsThere) {
  // Bad settings can still load and merely log an error, as with a layer that no piece carries, so
  // a non-null result is not enough.
  for (const LogEntry& entry : Debug::Captured()) {
    EXPECT_NE(entry.type, LogType::Error) << entry.message;
  }
  // Fatal because the loop indexes both lists with the same number; the layer and goal counts
  // below are fatal for the same reason.
  ASSERT_EQ(settings->Areas.size(), areas.size());
  EXPECT_GT(settings->MaximumActiveGoal, 0);
  for (size_t a = 0; a < areas.size(); ++a) {
    const AreaSettings& area = settings->Areas[a];
    const nlohmann::json& source = areas[a];
    SCOPED_TRACE(area.AreaTittleKey);
    EXPECT_EQ(area.AreaTittleKey, source["name"].get<std::string>());
    EXPECT_TRUE(HasEnglishText(area.AreaTittleKey));
    const int layers = static_cast<int>(source["layers"].size());
    ASSERT_EQ(area.StageCount, layers);
    ASSERT_EQ(area.Goals.size(), source["layers"].size());

    // The pieces are inspected on a copy, which leaves the loaded template as it is.
    GameObject* copy = Instantiate(area.areaTemplate, GameObject::Create("Menu")->transform());
    auto* container = copy->GetComponent<AreaLayersContainer>();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->LayerCount(), layers);
    // Collects distinct ids to expose duplicates: pieces with ids 0, 1, 1 match a layer count of
    // 3, but the set holds only 2.
    std::set<int> carried;
    for (const auto& piece : container->Layers) {
      SCOPED_TRACE(piece->gameObject()->name);
      // The source layer is found by the piece's id and not by its position, so the pieces may be
      // stored in any order.
      const nlohmann::json& layer = source["layers"][piece->Id];
      carried.insert(piece->Id);
      EXPECT_EQ(piece->gameObject()->name, layer["name"].get<std::string>());
      EXPECT_EQ(piece->RequireId, layer["requires"].get<std::vector<int>>());
      EXPECT_TRUE(piece->IsHaveSound);
      const std::string sound = layer["sound"].get<std::string>();
      ASSERT_TRUE(BuildSounds().contains(sound)) << sound;
      EXPECT_EQ(piece->SoundType, BuildSounds().at(sound));
      EXPECT_GT(piece->GetBuildingAnimationDuration(), 0.f);
      EXPECT_FALSE(piece->gameObject()->activeSelf()) << "unbought pieces start hidden";
      EXPECT_NE(piece->GetComponent<Image>()->sprite(), nullptr) << "its picture is generated";
      EXPECT_EQ(area.Goals[piece->Id], layer["goal"].get<std::string>());
      EXPECT_TRUE(HasEnglishText(area.Goals[piece->Id]));
    }
    EXPECT_EQ(static_cast<int>(carried.size()), layers) << "every layer id has its piece";

    // These names are shared by the whole settings, so each area's own atlas has to contain all
    // four.
    for (const std::string& sprite : {settings->BackgroundName, settings->PreviewColorName,
                                      settings->PreviewGreyName, settings->PreviewDoneName}) {
      EXPECT_NE(area.Atlas->GetSprite(sprite), nullptr) << sprite;
    }
    for (int k = 0; k < layers; ++k) {
      // Icon sprites are numbered from 1 and layers from 0: layer 0 uses sprite "1".
      EXPECT_NE(area.Atlas->GetSprite(std::to_string(k + 1)), nullptr) << "icon of layer " << k;
    }
  }
}

TEST_F(MetaSettingsTest, PricesRiseGentlyFromACheapFirstCardAndEveryAreaPaysHints) {
  ASSERT_FALSE(settings->Areas.empty());
  EXPECT_LE(settings->Areas[0].Costs.front(), 2);
  // Starting from zero lets the first area go through the same comparisons as the later ones.
  int previousFirst = 0;
  int previousTotal = 0;
  for (const AreaSettings& area : settings->Areas) {
    SCOPED_TRACE(area.AreaTittleKey);
    EXPECT_GT(area.RewardHintCount, 0);
    int total = 0;
    for (size_t n = 0; n < area.Costs.size(); ++n) {
      EXPECT_GT(area.Costs[n], 0);
      // The first card has no predecessor. From then on a price may stay or rise by one: 2 then 3
      // passes, while 2 then 4 and 3 then 2 both fail.
      if (n > 0) {
        EXPECT_GE(area.Costs[n], area.Costs[n - 1]);
        EXPECT_LE(area.Costs[n] - area.Costs[n - 1], 1) << "card " << n;
      }
      total += area.Costs[n];
    }
    // Compared with the previous area's first price, not its last, so a new area may start cheaper
    // than the old one ended. Equal first prices are allowed, but the total must grow strictly.
    EXPECT_GE(area.Costs.front(), previousFirst);
    EXPECT_GT(total, previousTotal);
    previousFirst = area.Costs.front();
    previousTotal = total;
  }
}
