/*
 * Checks that a rect nested in the safe area is held at the origin of a parent outside it after
 * each fit, while its place in the hierarchy stays the same. The fixture empties the static helper
 * list around the test. The test builds a canvas whose safe area holds the rect, and each frame
 * step lets the canvas helper refit before the positions are compared.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiTree.h"
#include "game/foundation/CanvasHelperReverser.h"
#include "support/EngineTest.h"

namespace {
class CanvasHelperReverserTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    CanvasHelper::helpers.clear();
    CanvasHelper::screenChangeVarsInitialized = false;
  }
  void TearDown() override {
    EngineTest::TearDown();
    CanvasHelper::helpers.clear();
  }
};
}  // namespace

TEST_F(CanvasHelperReverserTest, AfterEveryFitTheElementSitsAtTheClearParentsOriginInItsOwnPlace) {
  harness->SetSafeArea(Rect(0, 200, 1080, 1520));
  Canvas* canvas = UiTree::RootCanvas();
  RectTransform* safeArea = UiTree::Stretched("SafeArea", canvas->transform());
  RectTransform* clear =
      UiTree::Rect("Clear", canvas->transform(), {0.5f, 0}, {0.5f, 0}, {0, 60}, {10, 10});
  auto* helper = canvas->gameObject()->AddComponent<CanvasHelper>();
  UiTree::Stretched("Before", safeArea);
  RectTransform* banner = UiTree::Rect("Banner", safeArea, {0.5f, 0}, {0.5f, 0}, {}, {300, 80});
  UiTree::Stretched("After", safeArea);

  // The component is added to an inactive object, which leaves time to set both references before
  // it is enabled.
  banner->gameObject()->SetActive(false);
  auto* reverser = banner->gameObject()->AddComponent<CanvasHelperReverser>();
  reverser->CanvasHelperToObserve = helper;
  reverser->clearParent = clear;
  banner->gameObject()->SetActive(true);

  harness->Step();
  EXPECT_EQ(banner->parent(), safeArea);
  EXPECT_EQ(banner->GetSiblingIndex(), 1);
  EXPECT_NEAR(banner->position().x, clear->position().x, 1e-3);
  EXPECT_NEAR(banner->position().y, 60, 1e-3) << "not lifted by the safe area's 200 pixels";

  harness->SetSafeArea(Rect(0, 100, 1080, 1720));
  harness->Step();
  EXPECT_NEAR(banner->position().y, 60, 1e-3);

  // Without the reverser the position is not restored, so raising the lower inset from 100 to 300
  // lifts the banner by 200, from 60 to 260.
  DestroyImmediate(reverser);
  harness->SetSafeArea(Rect(0, 300, 1080, 1320));
  harness->Step();
  EXPECT_NEAR(banner->position().y, 60 + 200, 1e-3) << "no longer pinned: moves with its anchors";
}
