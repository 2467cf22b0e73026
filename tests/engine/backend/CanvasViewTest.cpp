#include <gtest/gtest.h>

#include "engine/backend/sdl/CanvasView.h"

namespace {
struct FitCase {
  int outputWidth, outputHeight;
  float scale, offsetX, offsetY;
};

class CanvasViewFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasViewFit, ScalesTheScreenToFitWholeAndCentresIt) {
  const FitCase c = GetParam();
  const CanvasView view = CanvasView::Fit(c.outputWidth, c.outputHeight, 1080, 1920);
  EXPECT_FLOAT_EQ(view.scale, c.scale);
  EXPECT_FLOAT_EQ(view.offsetX, c.offsetX);
  EXPECT_FLOAT_EQ(view.offsetY, c.offsetY);
  // The screen's corners land on the output's area, upside down (y grows downwards there).
  const Rect area = view.OutputArea();
  EXPECT_FLOAT_EQ(view.ToOutput({0, 0}).x, area.xMin());
  EXPECT_FLOAT_EQ(view.ToOutput({0, 0}).y, area.yMax());
  EXPECT_FLOAT_EQ(view.ToOutput({1080, 1920}).x, area.xMax());
  EXPECT_FLOAT_EQ(view.ToOutput({1080, 1920}).y, area.yMin());
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasViewFit,
                         ::testing::Values(FitCase{540, 960, 0.5f, 0, 0},     // the default window
                                           FitCase{1080, 1920, 1, 0, 0},      // offscreen
                                           FitCase{1000, 960, 0.5f, 230, 0},  // bars left and right
                                           FitCase{540, 1200, 0.5f, 0,
                                                   120},  // bars above and below
                                           FitCase{1920, 1080, 0.5625f, 656.25f, 0}));  // landscape

TEST(CanvasView, MapsOutputPixelsBackToScreenPoints) {
  const CanvasView view = CanvasView::Fit(1000, 960, 1080, 1920);
  for (const Vector2 p :
       {Vector2{0, 0}, Vector2{540, 960}, Vector2{1079, 3}, Vector2{12.5f, 1900}}) {
    const Vector2 back = view.ToScreen(view.ToOutput(p));
    EXPECT_NEAR(back.x, p.x, 1e-3f);
    EXPECT_NEAR(back.y, p.y, 1e-3f);
  }
  // A click on the left bar lies left of the screen.
  EXPECT_LT(view.ToScreen({100, 480}).x, 0);
}
}  // namespace
