/*
 * Checks the window stack with bare counting windows under a hand-built manager, then the window
 * that the real scene opens first. An exclusive show (true) closes the open windows that are not
 * permanent, an overlay (false) goes on top of the stack, and CloseCurrentWindow takes the top
 * off. The manager's list is filled before Init, and Init runs before any window is shown.
 * Counters in the windows tell a show from an activation or a close, while the recorded events
 * hold the top of the stack at the time of a show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/harness/Harness.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/windows/BaseWindow.h"
#include "game/windows/MenuWindow.h"
#include "game/windows/WindowManager.h"
#include "support/TestPaths.h"

namespace {
// Counts the three hooks apart, so a test can tell a first show from the activation of a window
// that is already open.
struct CountingWindow : BaseWindow {
  int shows = 0;
  int activates = 0;
  int closes = 0;
  void OnWindowShow() override { ++shows; }
  void OnWindowActivate() override { ++activates; }
  void OnWindowClose() override { ++closes; }
};
// The subclasses are empty but distinct, because windows are looked up by their exact class.
struct LevelView : CountingWindow {};
struct MenuView : CountingWindow {};
struct Dialog : CountingWindow {};
struct Popup : CountingWindow {};
struct Toolbar : CountingWindow {};

// Hand-made windows under one parent, registered in this order: level, menu, dialog, popup, and
// a permanent toolbar.
class WindowManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Harness::Options options;
    options.dataFolder = TestPaths::FreshDir("wm");
    harness = std::make_unique<Harness>(options);
    GameObject* root = GameObject::Create("Windows");
    level = Add<LevelView>(root);
    menu = Add<MenuView>(root);
    dialog = Add<Dialog>(root);
    popup = Add<Popup>(root);
    toolbar = Add<Toolbar>(root);
    toolbar->isPermanent = true;
    auto* manager = GameObject::Create("WindowManager")->AddComponent<WindowManager>();
    manager->windows = {level, menu, dialog, popup, toolbar};
    WindowManager::Init(manager);
    // Subscribed after Init, so the list holds what the test body causes and nothing from
    // registration.
    shown = WindowManager::onWindowShow.Subscribe([this](BaseWindow* w) { events.push_back(w); });
  }
  void TearDown() override {
    // The subscriber captures the fixture while the signal is static, so a connection left open
    // could call into a destroyed fixture during a later test.
    shown.Disconnect();
    harness.reset();
  }

  template <class T>
  static T* Add(GameObject* root) {
    return GameObject::Create(typeid(T).name(), root->transform())->template AddComponent<T>();
  }
  static bool Open(const BaseWindow* w) { return w->gameObject()->activeSelf(); }
  // Later siblings are drawn in front, so the last index is the top one: 4 among the five windows
  // here.
  static bool OnTop(const BaseWindow* w) {
    const Transform* t = w->transform();
    return t->GetSiblingIndex() == t->parent()->childCount() - 1;
  }

  std::unique_ptr<Harness> harness;
  // These point at components owned by their scene objects, not by the fixture, and dangle once
  // the parent object is destroyed.
  LevelView* level;
  MenuView* menu;
  Dialog* dialog;
  Popup* popup;
  Toolbar* toolbar;
  std::vector<BaseWindow*> events;
  Connection shown;
};

TEST_F(WindowManagerTest, RegistrationHidesEveryWindowAndLooksThemUpByExactClass) {
  for (BaseWindow* w : std::vector<BaseWindow*>{level, menu, dialog, popup, toolbar}) {
    EXPECT_FALSE(Open(w));
  }
  EXPECT_EQ(WindowManager::GetWindowInstance<Dialog>(), dialog);
  // All five windows derive from this class, yet none is returned: a base class does not match.
  EXPECT_EQ(WindowManager::GetWindowInstance<CountingWindow>(), nullptr);
  EXPECT_EQ(WindowManager::CurrentWindow(), nullptr);
}

TEST_F(WindowManagerTest, AnExclusiveShowClosesTheOthersButLeavesPermanentWindows) {
  WindowManager::ShowWindow<Toolbar>(true);
  WindowManager::ShowWindow<Dialog>(false);
  // Closes the dialog, passes over the permanent toolbar and leaves the level alone on the stack,
  // which is why a single close empties it below.
  WindowManager::ShowWindow<LevelView>(true);

  EXPECT_TRUE(Open(level));
  EXPECT_TRUE(Open(toolbar));
  EXPECT_FALSE(Open(dialog));
  EXPECT_EQ(dialog->closes, 1);
  EXPECT_EQ(WindowManager::CurrentWindow(), level);
  // The toolbar was never stacked: it was shown exclusively and is permanent, so the event
  // carried the empty top.
  EXPECT_EQ(events, (std::vector<BaseWindow*>{nullptr, dialog, level}));

  WindowManager::CloseCurrentWindow();
  EXPECT_EQ(WindowManager::CurrentWindow(), nullptr);
}

TEST_F(WindowManagerTest, AnOverlayStacksAboveTheCurrentWindowAndClosingItUncoversIt) {
  WindowManager::ShowWindow<LevelView>(true);
  WindowManager::ShowWindow<Dialog>(false);
  WindowManager::ShowWindow<Popup>(false);

  EXPECT_EQ(WindowManager::CurrentWindow(), popup);
  EXPECT_TRUE(OnTop(popup));
  EXPECT_TRUE(Open(level) && Open(dialog));

  WindowManager::CloseCurrentWindow();
  EXPECT_EQ(WindowManager::CurrentWindow(), dialog);
  WindowManager::CloseCurrentWindow();
  EXPECT_EQ(WindowManager::CurrentWindow(), level);
  // Uncovered, the level is neither shown nor activated again, and closing raises no event.
  EXPECT_EQ(level->shows, 1);
  EXPECT_EQ(level->activates, 0);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(WindowManagerTest, ShowingAnOpenOverlayAgainActivatesItInFrontWithoutStackingItTwice) {
  WindowManager::ShowWindow<LevelView>(true);
  WindowManager::ShowWindow<Dialog>(false);
  WindowManager::ShowWindow<Popup>(false);
  // The dialog is already open, so it moves to the front of the screen while the stack stays
  // level, dialog, popup. The front window and the current window are therefore different ones
  // here.
  WindowManager::ShowWindow<Dialog>(false);

  EXPECT_EQ(dialog->shows, 1);
  EXPECT_EQ(dialog->activates, 1);
  EXPECT_TRUE(OnTop(dialog));
  // Still in its old place on the stack, under the popup.
  EXPECT_EQ(WindowManager::CurrentWindow(), popup);
  // The first close takes the popup and the second the dialog. Had the dialog been stacked twice,
  // the level would not be current yet.
  WindowManager::CloseCurrentWindow();
  WindowManager::CloseCurrentWindow();
  EXPECT_EQ(WindowManager::CurrentWindow(), level);
}

TEST_F(WindowManagerTest, AnExclusiveShowOfTheCurrentClassOnlyActivatesIt) {
  WindowManager::ShowWindow<LevelView>(true);
  // Drops the event of the first show, so the empty list below speaks for the second one alone.
  events.clear();
  WindowManager::ShowWindow<LevelView>(true);

  EXPECT_EQ(level->shows, 1);
  EXPECT_EQ(level->activates, 1);
  EXPECT_EQ(level->closes, 0);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(WindowManager::CurrentWindow(), level);
}

TEST_F(WindowManagerTest, TheBackButtonShowsTheWindowThatTheLastExclusiveShowClosed) {
  WindowManager::ShowWindow<LevelView>(true);
  // Closes the level and makes it the window that the back button returns to.
  WindowManager::ShowWindow<MenuView>(true);
  EXPECT_FALSE(Open(level));

  WindowManager::OnBackButtonClicked();
  EXPECT_TRUE(Open(level));
  EXPECT_FALSE(Open(menu));
  EXPECT_EQ(WindowManager::CurrentWindow(), level);
}

TEST_F(WindowManagerTest, ClosingWithNothingOpenOrAnAlreadyHiddenWindowDoesNothing) {
  WindowManager::CloseCurrentWindow();
  dialog->Close();
  EXPECT_EQ(dialog->closes, 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(WindowManagerTest, AGameSceneLoadedAgainRegistersItsOwnWindows) {
  WindowManager::ShowWindow<LevelView>(true);
  // The scene goes away with its windows and its manager, and comes back with new ones.
  DestroyImmediate(FindObjectOfType<WindowManager>()->gameObject());
  DestroyImmediate(level->transform()->parent()->gameObject());
  GameObject* root = GameObject::Create("Windows again");
  auto* newLevel = Add<LevelView>(root);
  auto* newDialog = Add<Dialog>(root);
  auto* manager = GameObject::Create("WindowManager")->AddComponent<WindowManager>();
  // The same classes are registered again with new instances, so a lookup that still held the
  // earlier ones would reach destroyed windows.
  manager->windows = {newLevel, newDialog};
  WindowManager::Init(manager);

  WindowManager::ShowWindow<LevelView>(true);
  WindowManager::ShowWindow<Dialog>(false);

  EXPECT_TRUE(Open(newDialog));
  EXPECT_EQ(newDialog->shows, 1);
  EXPECT_EQ(WindowManager::CurrentWindow(), newDialog);
  WindowManager::CloseCurrentWindow();
  EXPECT_EQ(WindowManager::CurrentWindow(), newLevel);
}

// The scene's first frame: the menu for a player past the menu tutorial with two levels behind
// them, the level otherwise.
class FirstFrameTest : public GameplayScenario,
                       public ::testing::WithParamInterface<std::tuple<bool, int, bool>> {};

TEST_P(FirstFrameTest, OpensTheMenuOrTheLevel) {
  // The tuple holds whether the menu tutorial was started, the number of completed levels, and
  // whether the menu is expected.
  const auto [menuTutorialStarted, completed, expectMenu] = GetParam();
  StartGame([&](UserRecord& user) {
    user.isMenuTutorialStarted = menuTutorialStarted;
    user.levelCompleteCount = SafeInt(completed);
  });
  harness->Step(2);

  // Both sides are cast to the base class because the conditional needs one common pointer type.
  BaseWindow* expected = expectMenu ? static_cast<BaseWindow*>(WindowManager::GetMenuWindow())
                                    : static_cast<BaseWindow*>(WindowManager::GetGameWindow());
  EXPECT_EQ(WindowManager::CurrentWindow(), expected);
  EXPECT_EQ(Controller().Level() != nullptr, !expectMenu);
  EXPECT_NE(WindowManager::GetWindowInstance<CompleteLevelWindow>()->gameObject()->activeSelf(),
            true);
}

// The first player just meets both conditions, the second is one level short, and the third has
// levels enough but has not started the menu tutorial.
INSTANTIATE_TEST_SUITE_P(Players, FirstFrameTest,
                         ::testing::Values(std::make_tuple(true, 2, true),
                                           std::make_tuple(true, 1, false),
                                           std::make_tuple(false, 5, false)));
}  // namespace
