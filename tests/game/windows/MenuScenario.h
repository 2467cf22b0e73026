#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/meta/AreaCompletePopup.h"
#include "game/meta/AreaListHandler.h"
#include "game/meta/MetaController.h"
#include "game/meta/OpenNewAreaPopup.h"
#include "game/meta/StarCounter.h"
#include "game/meta/VFXPool.h"
#include "game/scenes/BuildScenes.h"
#include "game/startup/GameLoader.h"
#include "game/windows/MenuWindow.h"
#include "support/ConsentAnswers.h"

// The whole game from its loader scene, for a player whom the game scene's first frame takes to
// the menu: two levels won and the menu tutorial begun (and, unless a test says otherwise,
// finished). The menu is driven by taps on its buttons.
class MenuScenario : public GameplayScenario {
 protected:
  // A purchase from the press to the end of its build: the star's flight, the popup's closing
  // and the build with its sparkles.
  static constexpr double kPurchaseSeconds = 3.5;

  struct Profile {
    int stars = 0;
    int area = 0;
    std::vector<int> bought;
    bool tutorialDone = true;
    bool areaDone = false;
    int completed = 2;

    Profile& Stars(int value) { return stars = value, *this; }
    // That many levels won, the next one to play.
    Profile& Completed(int levels) { return completed = levels, *this; }
    Profile& Area(int value) { return area = value, *this; }
    Profile& Bought(std::vector<int> layers) { return bought = std::move(layers), *this; }
    Profile& TutorialNotDone() { return tutorialDone = false, *this; }
    // Every layer of the area bought, the move to the next one pending.
    Profile& AreaDone() {
      bought.clear();
      for (int layer = 0; layer < 12; ++layer) bought.push_back(layer);
      return areaDone = true, *this;
    }
  };

  // A fresh data folder unless `again`: then the game starts once more on the same one.
  void StartAtTheMenu(const Profile& profile, bool again = false) {
    if (!again) dataFolder = TestPaths::FreshDir("menu");
    harness.reset();
    harness = std::make_unique<Harness>(Options());
    BuildScenes::Register();
    GameLoader::OnBeforeSceneLoadRuntimeMethod();
    ASSERT_TRUE(harness->StepUntil([] { return UserDBManager::WasInited(); }, 60));
    if (!keysInCache.empty()) {
      ASSERT_EQ(ServedContent::Download([this] { harness->Step(); }, keysInCache), "");
    }
    if (!again) Store(profile);
    // A first start asks for consent; the player accepts, as a player does, by tapping.
    ASSERT_TRUE(ConsentAnswers::StepUntil(*harness, &MenuOpen, 300)) << "the menu did not open";
    harness->Step(2);
  }

  static void Store(const Profile& profile) {
    UserRecord& user = User();
    user.isTutorialComplete = true;
    user.isMenuTutorialStarted = true;
    user.isMenuTutorialComplete = profile.tutorialDone;
    user.levelCompleteCount = SafeInt(profile.completed);
    user.currentLevel = SafeInt(profile.completed + 1);
    user.starsCount = SafeInt(profile.stars);
    user.currentMetaArea = SafeInt(profile.area);
    user.newAreaCanChange = profile.areaDone;
    user.isSound = true;
    user.isMusic = true;
    user.Save();
    for (int layer : profile.bought) UserDBManager::userMetaData->SaveMetaData(layer, true);
  }

  static bool MenuOpen() {
    if (SceneManager::GetActiveScene().name() != BuildScenes::GameSceneName) return false;
    const MenuWindow* menu = WindowManager::GetMenuWindow();
    return menu && menu->isOpened;
  }
  static MenuWindow& Menu() { return *WindowManager::GetMenuWindow(); }
  static MenuComponents& C() { return Menu().menuComponents; }
  static MetaController& Meta() { return *Menu().metaController; }
  static AreaListHandler& List() { return *Meta().GetComponentInChildren<AreaListHandler>(true); }
  static std::vector<GoalUIItem*> Cards() { return Meta()._queue->GetActiveQuests(); }
  static bool Shown(const GameObject* object) { return object && object->activeInHierarchy(); }
  template <class T>
  static bool Shown(const Ref<T>& component) {
    return component && component->gameObject()->activeInHierarchy();
  }
  static bool Shown(const Ref<GameObject>& object) { return Shown(object.get()); }

  template <class T>
  void Press(const Ref<T>& target) {
    ASSERT_TRUE(target);
    harness->Tap(target->gameObject());
  }
  void Press(const Component* target) { harness->Tap(target->gameObject()); }

  void OpenUpgrades() {
    Press(C().openMetaButton);
    harness->StepSeconds(0.5);
  }

  static GoalUIItem* CardFor(int layer) {
    for (GoalUIItem* card : Cards()) {
      if (card->LayerId == layer) return card;
    }
    return nullptr;
  }

  // Every effect of the pool that is playing.
  static std::vector<VfxObject*> PlayingEffects(const VFXPool& pool) {
    std::vector<VfxObject*> playing;
    for (VfxObject* effect : pool.GetComponentsInChildren<VfxObject>(false)) {
      if (effect->_particle.front()->isPlaying()) playing.push_back(effect);
    }
    return playing;
  }

  static bool Contains(const std::vector<std::string>& names, const std::string& clip) {
    for (const auto& name : names) {
      if (name.find(clip) != std::string::npos) return true;
    }
    return false;
  }
};
