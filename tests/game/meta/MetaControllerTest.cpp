/*
 * Plays the area-building part of the game through a controller: stars, saved layer rows and the
 * current area are put in place first, then ActivateMeta brings up the picture, and ShowPopup
 * deals the cards that purchases are made on. Checks made right after a call cover what changes at
 * once, such as stars, hints and saved rows; harness->StepSeconds then lets coroutines and poses
 * run before the picture is inspected. Restart separates what was saved from what was only held in
 * memory. Several cases swap in other settings or stored states to reach the last layer, the last
 * area and broken data.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/localisation/LocaleService.h"
#include "game/meta/MetaTestSupport.h"

namespace {
using Layers = std::vector<int>;

// The end is exclusive: Range(0, 11) gives layers 0 to 10 and leaves layer 11, the last of a
// twelve-layer area, unbought. The start must not exceed the end, because a negative difference
// would turn into a huge vector size.
Layers Range(int from, int to) {
  Layers layers(to - from);
  std::iota(layers.begin(), layers.end(), from);
  return layers;
}

// Reads animation track 0. A track with nothing playing gives an empty string, so a comparison
// with a pose name fails with a readable message instead of dereferencing null.
std::string CurrentPose(const AreaLayer& piece) {
  auto entry = piece._skeleton->AnimationState()->GetCurrent(0);
  return entry && entry->animation ? entry->animation->name : "";
}

// The pieces of the area's picture that are switched on, by layer id.
Layers ShownLayers(const MetaController& controller) {
  // Ids come out in the order the container holds its pieces and are not sorted, so an expectation
  // such as {0, 2} also depends on that order.
  Layers shown;
  for (const auto& piece : controller.currentAreaContainer()->Layers) {
    if (piece->gameObject()->activeSelf()) shown.push_back(piece->Id);
  }
  return shown;
}

class MetaControllerTest : public MetaTest {};
}  // namespace

// A card's price follows its place in the dealing order and not its layer. Layers 0, 1, 2 and 7
// take cost indices 0 to 3, so layer 7 costs Costs[3], which is 2, and layer 3, dealt after them,
// takes index 4.
TEST_F(MetaControllerTest, StarsBuyLayersAndCardsArePricedInTheOrderTheyAreShown) {
  SetStars(20);
  controller->ActivateMeta();
  controller->ShowPopup();
  ASSERT_EQ(OpenCardLayers(), Layers{0}) << "during the menu tutorial one card, the lowest";
  GoalUIItem* first = OpenCard(0);
  EXPECT_EQ(first->CostId, 0);
  EXPECT_EQ(first->costTextUpgradeButton->text(), "1");
  EXPECT_EQ(first->goalText->text(),
            Core::Services::LocaleService::Instance().GetString("goal_cottage_ground"));

  Buy(0);
  EXPECT_EQ(User().starsCount.GetValue(), 19);
  EXPECT_TRUE(StoredDone(0));
  EXPECT_EQ(ShownLayers(*controller), Layers{0});
  EXPECT_TRUE(first->WasClicked) << "the bought card waits for the next opening";
  // The 19 stars left would easily cover the price of 1 again, so an unchanged balance means the
  // repeat was refused for the card's state and not for lack of stars.
  controller->TryingUpgradeMeta(first);
  EXPECT_EQ(User().starsCount.GetValue(), 19) << "a layer is paid for once";

  // Until the tutorial is complete a single card is dealt, so both this step and a new opening are
  // needed before three cards can appear.
  CompleteMenuTutorial();
  ReopenPopup();
  // Every other layer needs layer 0 first; 1, 2 and 7 are the lowest three it unblocks.
  ASSERT_EQ(OpenCardLayers(), (Layers{1, 2, 7}));
  std::vector<std::string> prices;
  for (int layer : {1, 2, 7}) prices.push_back(OpenCard(layer)->costTextUpgradeButton->text());
  EXPECT_EQ(prices, (std::vector<std::string>{"1", "2", "2"})) << "Costs[1], Costs[2], Costs[3]";

  Buy(2);
  ReopenPopup();
  // The cards still open keep their places and the new one goes to the end, which is why 3 follows
  // 7 instead of being sorted in before it.
  ASSERT_EQ(OpenCardLayers(), (Layers{1, 7, 3}));
  EXPECT_EQ(OpenCard(3)->CostId, 4) << "the fifth card shown, whatever its layer";
  EXPECT_EQ(User().starsCount.GetValue(), 17);

  Restart();
  EXPECT_EQ(User().starsCount.GetValue(), 17);
  controller->ActivateMeta();
  EXPECT_EQ(controller->GetCompletedCount(), 2);
  EXPECT_EQ(ShownLayers(*controller), (Layers{0, 2}));
  for (const auto& piece : controller->currentAreaContainer()->Layers) {
    if (piece->gameObject()->activeSelf()) {
      // Layers bought before the restart must stand in their end pose straight away, without
      // playing their build again.
      EXPECT_EQ(CurrentPose(*piece), "finish");
    }
  }
  controller->ShowPopup();
  // The earlier hand is not remembered: layer 7 had an open card before the restart, but the
  // lowest three available layers are now 1, 3 and 4.
  EXPECT_EQ(OpenCardLayers(), (Layers{1, 3, 4})) << "dealt again and priced anew";
  // Numbering resumes from the completed count. Layers 0 and 2 are done, so the first card dealt
  // takes index 2, although layer 1 had index 1 before the restart.
  EXPECT_EQ(OpenCard(1)->CostId, 2);
}

TEST_F(MetaControllerTest, APurchaseNeedsThePriceInStarsUnlessTesting) {
  struct Case {
    int stars;
    bool testing;
    bool bought;
    int starsLeft;
  };
  // One star pays the price of 1 exactly and leaves 0, while zero stars are refused. With testing
  // on, the price is neither required nor taken: 0 stays 0 rather than becoming -1, and 3 stays 3.
  for (const Case& c : {Case{1, false, true, 0}, Case{0, false, false, 0}, Case{0, true, true, 0},
                        Case{3, true, true, 3}}) {
    SCOPED_TRACE("stars " + std::to_string(c.stars) + (c.testing ? ", testing" : ""));
    ReplaceSettings(LoadSettings());
    // A round that bought layer 0 leaves its row done, so the row is cleared here; otherwise the
    // next round would have no card for layer 0 to try.
    UserDBManager::userMetaData->SaveMetaData(0, false);
    SetStars(c.stars);
    controller->_isTesting = c.testing;
    controller->ActivateMeta();
    controller->ShowPopup();
    GoalUIItem* card = OpenCard(0);
    ASSERT_NE(card, nullptr);
    controller->TryingUpgradeMeta(card);
    EXPECT_EQ(card->WasClicked, c.bought);
    EXPECT_EQ(StoredDone(0), c.bought);
    EXPECT_EQ(User().starsCount.GetValue(), c.starsLeft);
    // The card, the row and the stars are checked before any time passes, but the piece appears
    // only in the course of the build, so the picture is checked after this wait.
    harness->StepSeconds(kPurchaseSeconds);
    EXPECT_EQ(ShownLayers(*controller), c.bought ? Layers{0} : Layers{});
  }
}

TEST_F(MetaControllerTest, TheLastLayerCreditsTheAreasHintsAtItsPurchase) {
  StoreBought(Range(0, 11));
  CompleteMenuTutorial();
  // Exactly the price of the last layer, so the purchase succeeds and the balance ends at 0.
  SetStars(4);
  const int hints = User().hintsCount.GetValue();
  controller->ActivateMeta();
  controller->ShowPopup();
  ASSERT_EQ(OpenCardLayers(), Layers{11});
  EXPECT_EQ(OpenCard(11)->costTextUpgradeButton->text(), "4");

  controller->TryingUpgradeMeta(OpenCard(11));
  EXPECT_EQ(User().hintsCount.GetValue(), hints + settings->Areas[0].RewardHintCount)
      << "credited with the purchase, before any chest";
  EXPECT_TRUE(User().newAreaCanChange);
  EXPECT_EQ(User().starsCount.GetValue(), 0);
  EXPECT_TRUE(controller->IsHaveUpgrades()) << "a later area is still to come";

  // After the build the popup reopens by itself and the bought card completes.
  harness->StepSeconds(kPurchaseSeconds + kCompletionSeconds);
  EXPECT_TRUE(OpenCardLayers().empty());
  // The same total as right after the purchase: completing the card must not add the reward a
  // second time, and neither must the restart below.
  EXPECT_EQ(User().hintsCount.GetValue(), hints + settings->Areas[0].RewardHintCount);

  Restart();
  EXPECT_EQ(User().hintsCount.GetValue(), hints + settings->Areas[0].RewardHintCount);
  EXPECT_TRUE(User().newAreaCanChange);
  EXPECT_TRUE(StoredDone(11));
}

TEST_F(MetaControllerTest, MovingToTheNextAreaResetsItsRows) {
  StoreBought(Range(0, 12));
  // A row beyond the new area's layers, as a larger earlier area would have left it.
  UserDBManager::userMetaData->SaveMetaData(13, true);
  User().newAreaCanChange = true;
  User().Save();
  controller->ActivateMeta();
  EXPECT_TRUE(controller->IsHaveUpgrades());

  controller->OpenNewArea();
  EXPECT_EQ(controller->AreaId, 1);
  EXPECT_EQ(User().currentMetaArea.GetValue(), 1);
  EXPECT_FALSE(User().newAreaCanChange);
  EXPECT_EQ(controller->GetCompletedCount(), 0);
  // The area index, flag and rows change within the call, while the picture is given half a second
  // to be replaced. Names count from 1, so area index 1 is "Area 2".
  harness->StepSeconds(0.5);
  EXPECT_EQ(controller->currentAreaContainer()->gameObject()->name, "Area 2");
  EXPECT_TRUE(ShownLayers(*controller).empty());

  Restart();
  EXPECT_EQ(User().currentMetaArea.GetValue(), 1);
  for (int layer = 0; layer < 12; ++layer) EXPECT_FALSE(StoredDone(layer)) << layer;
  EXPECT_TRUE(StoredDone(13)) << "rows above the new area's layers stay as they were";
  controller->ActivateMeta();
  controller->ShowPopup();
  EXPECT_EQ(OpenCardLayers(), Layers{0});
  EXPECT_EQ(OpenCard(0)->goalText->text(),
            Core::Services::LocaleService::Instance().GetString("goal_seaside_cafe_sand"));
}

TEST_F(MetaControllerTest, InTheLastAreaTheMoveOnIsRefusedAndNothingChanges) {
  const int last = static_cast<int>(settings->Areas.size()) - 1;
  StoreBought(Range(0, 12), last);
  // The flag says a move is pending, yet there is no later area. The refusal must therefore come
  // from the area list, and the flag is expected to stay set afterwards.
  User().newAreaCanChange = true;
  User().Save();
  EXPECT_FALSE(controller->IsHaveUpgrades()) << "asked before the menu has shown the area";
  EXPECT_EQ(controller->GetUpgradesCount(), 0);
  controller->ActivateMeta();
  AreaLayersContainer* picture = controller->currentAreaContainer();

  controller->OpenNewArea();
  EXPECT_TRUE(harness->Logged("MetaController: area 4 is the last one; there is no next area"));
  harness->StepSeconds(0.5);
  EXPECT_EQ(controller->AreaId, last);
  EXPECT_EQ(User().currentMetaArea.GetValue(), last);
  EXPECT_TRUE(User().newAreaCanChange);
  EXPECT_EQ(controller->currentAreaContainer(), picture) << "the picture was not rebuilt";
  EXPECT_EQ(controller->GetCompletedCount(), 12);
}

TEST_F(MetaControllerTest, AStoredAreaPastTheListShowsTheLastArea) {
  // Valid indices run from 0 to size - 1, so with five areas the stored 5 is the first value past
  // the end and falls back to 4.
  StoreBought({}, static_cast<int>(settings->Areas.size()));
  controller->ActivateMeta();
  EXPECT_TRUE(harness->LoggedError(
      "MetaController: the stored area 5 is not one of areas 0..4; area 4 is shown"));
  EXPECT_EQ(controller->AreaId, 4);
  EXPECT_EQ(controller->currentAreaContainer()->gameObject()->name, "Area 5");
}

TEST_F(MetaControllerTest, WithEverySlotTakenATopUpDealsNoCard) {
  CompleteMenuTutorial();
  SetStars(10);
  controller->ActivateMeta();
  controller->ShowPopup();
  Buy(0);
  ReopenPopup();
  ASSERT_EQ(OpenCardLayers(), (Layers{1, 2, 7}));
  // With 3 cards open these ask for 0 and for -2 cards; 8, 9 and 10 are free to deal.
  for (int maximum : {3, 1}) {
    settings->MaximumActiveGoal = maximum;
    controller->CheckEnoughActiveQuests();
    // Lowering the maximum below the number of open cards must not close any of them; it only
    // stops new ones from being dealt.
    EXPECT_EQ(OpenCardLayers(), (Layers{1, 2, 7})) << "maximum " << maximum;
  }
}

TEST_F(MetaControllerTest, ALayerThatNoPieceCarriesCanStillBeBoughtAndEndsItsBuild) {
  // Two costs and two goals describe two layers, but the only piece carries id 0, so layer 1 can
  // be sold without having anything to show.
  auto broken = std::make_shared<MetaSettings>();
  broken->Deserialize(nlohmann::json::parse(R"({
    "MaximumActiveGoal": 3,
    "Areas": [{
      "AreaTittleKey": "area_title_cottage", "RewardHintCount": 2,
      "areaTemplate": {"name": "Broken", "pieces": [
        {"name": "ground", "Id": 0, "picture": "Meta/Area0/Layers#layer_0"}]},
      "Costs": [1, 1], "Goals": ["goal_cottage_ground", "goal_cottage_path"]}]})"));
  // Checked before the settings reach the controller, so this error comes from loading them; the
  // two "Meta:" errors below come from dealing and building.
  EXPECT_TRUE(harness->LoggedError(
      "Meta settings: area 'area_title_cottage' has no piece that carries layer 1"));
  ReplaceSettings(broken);
  CompleteMenuTutorial();
  SetStars(2);
  const int hints = User().hintsCount.GetValue();
  controller->ActivateMeta();
  controller->ShowPopup();
  EXPECT_EQ(OpenCardLayers(), (Layers{0, 1})) << "the missing piece blocks nothing";
  EXPECT_TRUE(harness->LoggedError(
      "Meta: no piece of area 'Broken' carries layer 1; it counts as having no prerequisite"));

  Buy(0);
  ReopenPopup();
  Buy(1);
  EXPECT_TRUE(
      harness->LoggedError("Meta: no piece of area 'Broken' carries layer 1; nothing to build"));
  harness->StepSeconds(kCompletionSeconds);
  EXPECT_TRUE(OpenCardLayers().empty()) << "the purchase ran on to its card's completion";
  EXPECT_EQ(User().hintsCount.GetValue(), hints + 2);
  // The single area is complete and no other follows it, so nothing is left to buy or move to.
  EXPECT_FALSE(controller->IsHaveUpgrades());
}

TEST_F(MetaControllerTest, TheBadgeCountsWhatTheStarsAfford) {
  struct Case {
    Layers bought;
    int stars;
    int expected;
  };
  // Area 0 costs 1, 1, 2, 2, ... by layer id and 4 for its last layer.
  const std::vector<Case> cases = {{{}, 0, 0},           {{}, 1, 1},
                                   {{}, 2, 2},           {Range(0, 11), 3, 0},
                                   {Range(0, 11), 4, 1}, {Range(0, 12), 9, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bought.size()) + " bought, stars " + std::to_string(c.stars));
    for (int layer = 0; layer < 12; ++layer) {
      // Writes false as well as true, so rows bought in an earlier case do not carry over into
      // this one.
      UserDBManager::userMetaData->SaveMetaData(layer, layer < static_cast<int>(c.bought.size()));
    }
    SetStars(c.stars);
    ReplaceSettings(LoadSettings());
    EXPECT_EQ(controller->GetUpgradesCount(), c.expected) << "asked before the menu was shown";
  }
}

TEST_F(MetaControllerTest, TheBuildReplayStartsFromTheStartPosesAndASkipFinishesEveryPiece) {
  StoreBought(Range(0, 12));
  controller->ActivateMeta();
  controller->StartCoroutine(controller->BuildingAnimation());
  const auto& pieces = controller->currentAreaContainer()->Layers;
  // No time has been stepped since the coroutine started, so its first run must already have taken
  // each piece from the finished pose back to the start.
  for (const auto& piece : pieces) EXPECT_EQ(CurrentPose(*piece), "start") << piece->Id;
  harness->StepSeconds(1.2);
  // The builds are staggered and overlap: after 1.2 seconds the first two pieces are building and
  // the third still waits.
  EXPECT_EQ(CurrentPose(*pieces[0]), "build");
  EXPECT_EQ(CurrentPose(*pieces[1]), "build");
  EXPECT_EQ(CurrentPose(*pieces[2]), "start");

  controller->AbortBuildingAnimation();
  // The extra second would reveal a replay that kept running, since it would put further pieces
  // into their build pose. The skip has to finish pieces that were mid-build as well as those that
  // had not begun.
  harness->StepSeconds(1.0);
  for (const auto& piece : pieces) EXPECT_EQ(CurrentPose(*piece), "finish") << piece->Id;
}
