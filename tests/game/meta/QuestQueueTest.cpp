/*
 * Drives the card queue on its own, with no meta controller behind it. Cards are popped, tied to a
 * layout slot, opened and completed, and the slots they free go back for later cards. The fixture
 * gives the queue three slots named A, B and C. Slots open and close over time, so the tests step
 * the harness between a call and the check of its effect.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ActiveObject.h"
#include "game/meta/QuestQueue.h"
#include "support/EngineTest.h"

namespace {
class QuestQueueTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject::Create("Routine host")->AddComponent<ActiveObject>();
    GameObject* popup = GameObject::Create("Upgrades popup");
    queue = popup->AddComponent<QuestQueue>();
    // One card made up front against three slots, so dealing three cards needs two more made on
    // demand.
    queue->countForInitialize = 1;
    queue->goalTemplate =
        Prefab{"Goal card", [](Transform* parent) {
                 GameObject* card = GameObject::CreateWith<RectTransform>("Goal card", parent);
                 card->AddComponent<GoalUIItem>()->iconImage =
                     GameObject::CreateWith<RectTransform>("Icon", card->transform())
                         ->AddComponent<Image>();
                 return card;
               }};
    queue->goalsContainer = GameObject::Create("Goals", popup->transform())->transform();
    Transform* slots = GameObject::Create("Slots", popup->transform())->transform();
    for (const char* name : {"A", "B", "C"}) {
      GameObject::Create(name, slots)->AddComponent<LayoutElement>();
    }
    queue->layoutsContainer = slots;
    // Counts the queue's calls for new cards; two completed cards are expected to bring it to 2.
    queue->Configure(nullptr, [this] { ++topUps; });
  }

  GoalUIItem* Deal(int layer) {
    GoalUIItem* card = queue->Pop();
    // PopLayoutElement takes the next free slot here, so the order of the Deal calls decides which
    // card gets which slot.
    card->SetItems(nullptr, "1", "goal_cottage_ground", 0, layer, layer, queue->PopLayoutElement());
    card->Activate();
    return card;
  }

  static std::string SlotOf(const GoalUIItem* card) {
    return card->parentLayout()->gameObject()->name;
  }

  std::vector<std::string> SlotOrder() const {
    std::vector<std::string> names;
    // Child order is the slot order, so a slot moved to the end shows up as the last name.
    for (Transform* slot : queue->layoutsContainer->children()) {
      names.push_back(slot->gameObject()->name);
    }
    return names;
  }

  QuestQueue* queue = nullptr;
  int topUps = 0;
};
}  // namespace

TEST_F(QuestQueueTest, MoreCardsThanMadeUpFrontAreMadeOnDemand) {
  std::set<GoalUIItem*> cards;
  for (int layer = 0; layer < 3; ++layer) cards.insert(Deal(layer));
  EXPECT_EQ(cards.size(), 3u);
  EXPECT_EQ(queue->ActiveCount(), 3);
  for (GoalUIItem* card : cards) {
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_FALSE(card->iconImage->enabled()) << "a card dealt without an icon hides it";
  }
}

TEST_F(QuestQueueTest, FreedSlotsComeBackInTheOrderTheyClosedAndMoveToTheEnd) {
  GoalUIItem* first = Deal(0);
  GoalUIItem* second = Deal(1);
  EXPECT_EQ(SlotOf(first), "A");
  EXPECT_EQ(SlotOf(second), "B");
  harness->StepSeconds(0.3);
  EXPECT_GT(first->parentLayout()->preferredHeight, 200.f) << "the slot opened";

  // Clicked in the reverse of the dealing order, so the check below can tell dealing order from
  // click order.
  second->WasClicked = true;
  first->WasClicked = true;
  EXPECT_EQ(queue->GetPressedItem(), first) << "the one dealt first";

  first->AnimationComplete();
  EXPECT_EQ(queue->ActiveCount(), 2) << "still open while its slot closes";
  // The gap lets A start closing before B. Moving A to the end gives B, C, A, and then B gives C,
  // A, B.
  harness->StepSeconds(0.1);
  second->AnimationComplete();
  harness->StepSeconds(0.3);
  EXPECT_EQ(queue->ActiveCount(), 0);
  EXPECT_EQ(topUps, 2);
  EXPECT_EQ(SlotOrder(), (std::vector<std::string>{"C", "A", "B"}));

  EXPECT_EQ(SlotOf(Deal(2)), "C");
  EXPECT_EQ(SlotOf(Deal(3)), "A");
}
