/*
 * Exercises how a canvas is fitted to the safe area and how screen changes are noticed and
 * announced. The helper list, the flags and both events are static, so the fixture resets them
 * around each test. The tests change the simulated screen, step a frame, and then read the
 * anchors, the event counters or the canvas names recorded in fits.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/UiTree.h"
#include "game/foundation/CanvasHelper.h"
#include "support/EngineTest.h"

namespace {
class CanvasHelperTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetShared();
  }
  void TearDown() override {
    EngineTest::TearDown();
    ResetShared();
  }
  static void ResetShared() {
    CanvasHelper::helpers.clear();
    CanvasHelper::screenChangeVarsInitialized = false;
    CanvasHelper::isLandscape = false;
    // Tests subscribe with lambdas that capture their locals by reference, so a handler left
    // behind would later write to a dead counter.
    CanvasHelper::onOrientationChange.Clear();
    CanvasHelper::onResolutionChange.Clear();
  }

  // A root canvas with a "SafeArea" child, fitted on the next frame.
  CanvasHelper* FittedCanvas(const std::string& name, bool withSafeArea = true) {
    Canvas* canvas = UiTree::RootCanvas(name);
    if (withSafeArea) UiTree::Stretched("SafeArea", canvas->transform());
    auto* helper = canvas->gameObject()->AddComponent<CanvasHelper>();
    // Recording the name at the end of each fit shows which canvases were fitted and in what
    // order.
    helper->onApplyEnd.Subscribe([this, name] { fits.push_back(name); });
    return helper;
  }

  std::vector<std::string> fits;
};
}  // namespace

TEST_F(CanvasHelperTest, TheSafeAreaChildIsAnchoredToTheSafeAreaOnTheFirstFrame) {
  harness->SetSafeArea(Rect(0, 96, 1080, 1728));
  CanvasHelper* helper = FittedCanvas("Main");
  RectTransform* safeArea = helper->safeAreaTransform.get();
  ASSERT_EQ(safeArea->gameObject()->name, "SafeArea");
  EXPECT_EQ(safeArea->anchorMin(), Vector2(0, 0));
  harness->Step();
  // Anchors are fractions of the 1920 pixel screen height: 96 / 1920 = 0.05 below and (96 + 1728)
  // / 1920 = 0.95 above.
  EXPECT_EQ(safeArea->anchorMin(), Vector2(0, 96.f / 1920));
  EXPECT_EQ(safeArea->anchorMax(), Vector2(1, 1824.f / 1920));
  EXPECT_EQ(safeArea->ScreenRect(), Rect(0, 96, 1080, 1728));
  EXPECT_EQ(fits, (std::vector<std::string>{"Main"}));
  EXPECT_EQ(CanvasHelper::GetCanvasSize(), Vector2(1080, 1920));
}

TEST_F(CanvasHelperTest, ACanvasWithoutASafeAreaChildFitsItself) {
  Canvas* root = UiTree::RootCanvas("Root");
  RectTransform* window = UiTree::Stretched("Window", root->transform());
  window->gameObject()->AddComponent<Canvas>();
  auto* helper = window->gameObject()->AddComponent<CanvasHelper>();
  // With no SafeArea child the helper takes its own transform, so 54 pixels at each side of a 1080
  // wide screen become 0.05 and 0.95.
  EXPECT_EQ(helper->safeAreaTransform.get(), window);
  harness->SetSafeArea(Rect(54, 0, 972, 1920));
  harness->Step();
  EXPECT_EQ(window->anchorMin(), Vector2(0.05f, 0));
  EXPECT_EQ(window->anchorMax(), Vector2(0.95f, 1));
}

TEST_F(CanvasHelperTest, TheFirstFitterWatchesTheScreenForAllAndTheNextTakesOver) {
  CanvasHelper* first = FittedCanvas("First");
  FittedCanvas("Second");
  harness->Step();
  fits.clear();
  harness->Step(3);
  EXPECT_TRUE(fits.empty()) << "nothing changed";

  harness->SetSafeArea(Rect(0, 0, 1080, 1800));
  harness->Step();
  EXPECT_EQ(fits, (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(CanvasHelper::lastSafeArea, Rect(0, 0, 1080, 1800));

  fits.clear();
  // The destroyed helper has to leave the static list at once, so that the remaining one can
  // notice the next change.
  DestroyImmediate(first->gameObject());
  ASSERT_EQ(CanvasHelper::helpers.size(), 1u);
  harness->SetSafeArea(Rect(0, 0, 1080, 1700));
  harness->Step();
  EXPECT_EQ(fits, (std::vector<std::string>{"Second"}));
}

TEST_F(CanvasHelperTest, ATurnOfThePhoneIsAnnouncedOnce) {
  FittedCanvas("Main");
  int turns = 0;
  CanvasHelper::onOrientationChange.Subscribe([&] { ++turns; });
  harness->Step();
  Screen::SetResolution(1920, 1080);
  Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  // The second frame would reveal a turn that is announced twice.
  harness->Step(2);
  EXPECT_EQ(turns, 1);
  EXPECT_TRUE(CanvasHelper::isLandscape);
  EXPECT_EQ(CanvasHelper::lastOrientation, ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(CanvasHelper::lastResolution, Vector2(1920, 1080));
  // The resolution stays 1920 by 1080 here, so isLandscape turning false shows that it follows the
  // orientation on a phone.
  Screen::SetOrientation(ScreenOrientation::PortraitUpsideDown);
  harness->Step();
  EXPECT_EQ(turns, 2);
  EXPECT_FALSE(CanvasHelper::isLandscape);
}

TEST_F(CanvasHelperTest, OffAPhoneANewWindowSizeIsAnnouncedAndTheSafeAreaIsLeftAlone) {
  // The old harness is destroyed first, because a plain assignment would build the new one while
  // the old one still exists.
  harness.reset();
  Harness::Options options = DefaultOptions();
  options.configuration["device"]["platform"] = "LinuxPlayer";
  harness = std::make_unique<Harness>(options);
  FittedCanvas("Desktop");
  int resizes = 0;
  CanvasHelper::onResolutionChange.Subscribe([&] { ++resizes; });
  harness->Step();
  fits.clear();
  harness->SetScreenSize(1600, 900);
  harness->SetSafeArea(Rect(10, 10, 1580, 880));
  harness->Step(2);
  EXPECT_EQ(resizes, 1);
  EXPECT_TRUE(CanvasHelper::isLandscape);
  EXPECT_EQ(CanvasHelper::lastResolution, Vector2(1600, 900));
  EXPECT_TRUE(fits.empty());
}
