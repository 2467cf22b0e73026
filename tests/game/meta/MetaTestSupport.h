#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ActiveObject.h"
#include "game/meta/MetaController.h"
#include "game/persistence/DBManager.h"
#include "game/persistence/UserDBManager.h"
#include "support/UserDataTest.h"

// The meta controller as the game scene holds it, without the menu's interface: its picture
// parent, its card queue with three slots and a card template whose completion clip ends with
// the card's AnimationComplete event, over the player's database in a fresh data folder.
class MetaTest : public UserDataTest {
 protected:
  static constexpr int kSlots = 3;
  // A purchase from the press to the end of its build: the popup's close delay and the build.
  static constexpr double kPurchaseSeconds = 1.5;
  // A bought card's completion clip and its slot closing.
  static constexpr double kCompletionSeconds = 1.0;

  void SetUp() override {
    UserDataTest::SetUp();
    StartMeta(LoadSettings());
  }

  static std::shared_ptr<MetaSettings> LoadSettings() {
    return Resources::Load<MetaSettings>(MetaSettings::SETTINGS_ASSET_PATH);
  }

  static Prefab CardTemplate() {
    return Prefab{
        "Goal card", [](Transform* parent) {
          GameObject* root = GameObject::CreateWith<RectTransform>("Goal card", parent);
          auto* card = root->AddComponent<GoalUIItem>();
          GameObject* buy = GameObject::CreateWith<RectTransform>("Buy", root->transform());
          card->upgradeButtonInPopup = buy->AddComponent<Button>();
          card->costTextUpgradeButton =
              GameObject::CreateWith<RectTransform>("Cost", buy->transform())->AddComponent<Text>();
          card->goalText = GameObject::CreateWith<RectTransform>("Goal", root->transform())
                               ->AddComponent<Text>();
          auto* animator = root->AddComponent<Animator>();
          animator->AddState(AnimationClip("GoalUIActivate", 0.2f));
          animator->AddState(AnimationClip("GoalUIClicked", 0.3f));
          AnimationClip complete("GoalUIComplete", 0.5f);
          complete.AddEvent(0.2f, "PlayCheckmarkSound");
          complete.AddEvent(0.5f, "AnimationComplete");
          animator->AddState(std::move(complete));
          Ref<GoalUIItem> ref(card);
          animator->SetEventHandler("PlayCheckmarkSound", [ref] {
            if (ref) ref->PlayCheckmarkSound();
          });
          animator->SetEventHandler("AnimationComplete", [ref] {
            if (ref) ref->AnimationComplete();
          });
          return root;
        }};
  }

  void StartMeta(std::shared_ptr<MetaSettings> metaSettings) {
    ASSERT_NE(metaSettings, nullptr);
    settings = metaSettings;
    if (!ActiveObject::Instance()) GameObject::Create("Routine host")->AddComponent<ActiveObject>();
    GameObject* menu = GameObject::Create("Menu");
    controller = menu->AddComponent<MetaController>();
    controller->Settings = settings;
    controller->_layersContainer = GameObject::Create("Layers", menu->transform())->transform();
    GameObject* popup = GameObject::Create("Upgrades popup", menu->transform());
    queue = popup->AddComponent<QuestQueue>();
    queue->goalTemplate = CardTemplate();
    queue->goalsContainer = GameObject::Create("Goals", popup->transform())->transform();
    Transform* slots = GameObject::Create("Slots", popup->transform())->transform();
    for (int i = 0; i < kSlots; ++i) {
      GameObject::Create("Slot " + std::to_string(i), slots)->AddComponent<LayoutElement>();
    }
    queue->layoutsContainer = slots;
    controller->_queue = queue;
    controller->Configure(MenuComponents{});
  }

  // A controller of its own for these settings, in place of the one the test started with.
  void ReplaceSettings(std::shared_ptr<MetaSettings> metaSettings) {
    DestroyImmediate(controller->gameObject());
    StartMeta(std::move(metaSettings));
  }

  // A new run of the game on the same data folder, the database loaded again.
  void Restart() {
    const auto folder = harness->dataFolder();
    harness.reset();
    // Not DefaultOptions(): its fresh folder would empty this one.
    Harness::Options options;
    options.dataFolder = folder;
    options.resourceRoots = {TestPaths::Assets() / "Resources",
                             TestPaths::Generated() / "Resources"};
    harness = std::make_unique<Harness>(options);
    struct DatabaseHost : Component {};
    DBManager::Init(GameObject::Create("DB")->AddComponent<DatabaseHost>());
    ASSERT_TRUE(harness->StepUntil([] { return UserDBManager::WasInited(); }, 30));
    StartMeta(LoadSettings());
  }

  // Stored before the meta layer reads them, as an earlier run would have left them.
  void StoreBought(const std::vector<int>& layers, int area = 0) {
    User().currentMetaArea = SafeInt(area);
    User().Save();
    for (int layer : layers) UserDBManager::userMetaData->SaveMetaData(layer, true);
  }

  void SetStars(int stars) {
    User().starsCount = SafeInt(stars);
    User().Save();
  }

  void CompleteMenuTutorial() {
    User().isMenuTutorialComplete = true;
    User().Save();
  }

  std::vector<int> OpenCardLayers() const {
    std::vector<int> layers;
    for (GoalUIItem* card : queue->GetActiveQuests()) layers.push_back(card->LayerId);
    return layers;
  }

  GoalUIItem* OpenCard(int layerId) const {
    for (GoalUIItem* card : queue->GetActiveQuests()) {
      if (card->LayerId == layerId) return card;
    }
    return nullptr;
  }

  static bool StoredDone(int layer) {
    auto* row = UserDBManager::userMetaData->GetObjectById(layer + 1);
    return row && row->IsDone;
  }

  // Buys the layer's open card and lets its build run to the end.
  void Buy(int layerId) {
    GoalUIItem* card = OpenCard(layerId);
    ASSERT_NE(card, nullptr) << "no open card for layer " << layerId;
    controller->TryingUpgradeMeta(card);
    harness->StepSeconds(kPurchaseSeconds);
  }

  // The player opens the upgrades popup again: the bought card completes and the cards are
  // topped up.
  void ReopenPopup() {
    controller->ShowPopup();
    harness->StepSeconds(kCompletionSeconds);
  }

  std::shared_ptr<MetaSettings> settings;
  MetaController* controller = nullptr;
  QuestQueue* queue = nullptr;
};
