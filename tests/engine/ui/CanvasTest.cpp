/*
 * Checks how a root canvas is scaled to the screen and how a canvas inside another is sorted. The
 * scaler compares the screen with a reference of 1080 x 1920 and yields one factor; the canvas
 * rectangle, multiplied by that factor, must cover the screen exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTree.h"
#include "support/EngineTest.h"

using CanvasTest = EngineTest;

TEST_F(CanvasTest, TheScalerFitsTheReferenceResolutionToTheScreen) {
  struct Case {
    int width, height;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float scale;
  };
  // The match value blends the logarithms of the two ratios, not the ratios themselves. Width
  // gives 1080 / 1080 = 1 and height 2400 / 1920 = 1.25, so halfway is the square root of 1.25,
  // about 1.118, and not 1.125.
  const float between =
      std::exp2(0.5f * std::log2(1080.f / 1080) + 0.5f * std::log2(2400.f / 1920));
  // On a 1440 x 1920 screen the ratios are 1.333 and 1: Expand takes the smaller, Shrink the
  // larger.
  const Case cases[] = {
      {1080, 1920, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1},
      {540, 960, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 0.5f},
      {1080, 2400, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, 1},
      {1080, 2400, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, 1.25f},
      {1080, 2400, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, between},
      {1440, 1920, CanvasScaler::ScreenMatchMode::Expand, 0, 1},
      {1440, 1920, CanvasScaler::ScreenMatchMode::Shrink, 0, 1440.f / 1080},
  };
  Canvas* canvas = UiTree::RootCanvas();
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  for (const Case& c : cases) {
    scaler->screenMatchMode = c.mode;
    scaler->matchWidthOrHeight = c.match;
    harness->SetScreenSize(c.width, c.height);
    harness->Step();
    const RectTransform* rect = canvas->rectTransform();
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4) << c.width << "x" << c.height;
    // The rectangle is in canvas units: a 1080 x 2400 screen at scale 1.25 gives 864 x 1920.
    EXPECT_NEAR(rect->rect().width * c.scale, c.width, 1e-2);
    EXPECT_NEAR(rect->rect().height * c.scale, c.height, 1e-2);
    EXPECT_EQ(rect->ScreenRect(), Rect(0, 0, c.width, c.height));
    EXPECT_EQ(canvas->pixelRect(), Rect(0, 0, c.width, c.height));
  }
}

TEST_F(CanvasTest, NestedCanvasesBelongToTheirRootUnlessTheyOverrideSorting) {
  Canvas* root = UiTree::RootCanvas("Root", 5);
  RectTransform* holder = UiTree::Stretched("Holder", root->rectTransform());
  auto* nested = holder->gameObject()->AddComponent<Canvas>();
  // This order is stored but has no effect until overrideSorting is set; until then the nested
  // canvas reports its root's 5.
  nested->sortingOrder = 40;
  EXPECT_TRUE(root->isRootCanvas());
  EXPECT_FALSE(nested->isRootCanvas());
  EXPECT_EQ(nested->rootCanvas(), root);
  EXPECT_FALSE(nested->formsLayer());
  EXPECT_EQ(nested->layerSortingOrder(), 5);
  nested->overrideSorting = true;
  EXPECT_TRUE(nested->formsLayer());
  EXPECT_EQ(nested->layerSortingOrder(), 40);
  // A nested canvas never drives its own rectangle.
  EXPECT_EQ(holder->rect().size(), root->rectTransform()->rect().size());
}
