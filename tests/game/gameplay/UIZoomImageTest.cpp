#include <cmath>
#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "game/gameplay/GameplayScenario.h"
#include "game/gameplay/UIZoomImage.h"
#include "game/gameplay/ZoomPercents.h"
#include "game/windows/QuitWindow.h"
#include "game/windows/SettingsWindow.h"

namespace {
class UIZoomImageTest : public GameplayScenario {
 protected:
  static UIZoomImage& Zoom() { return *Level().components.UiZoomImage; }
  static RectTransform* Content(int i) {
    return static_cast<RectTransform*>(Zoom().targetTransforms[static_cast<size_t>(i)].get());
  }
  static float Scale(int i) { return Content(i)->localScale.x; }
  static Vector2 UpperCentre() { return Centre(Level().components.upImage.get()); }
  static const std::string& Label() { return Window().levelUI->zoomPercents->labels[0]->text(); }
  static bool LabelShown() { return Window().levelUI->zoomPercents->gameObject()->activeSelf(); }
  // The desktop's mouse wheel turned that many notches with the pointer at a point.
  void Wheel(Vector2 at, float notches) {
    harness->backend().Queue({InputEvent::Kind::MouseMove, 0, at});
    harness->backend().Queue({InputEvent::Kind::Scroll, 0, {0, notches}});
    harness->Step();
  }
  // Long enough that neither finger counts as a tap.
  void Spread(float from, float to, int frames = 12) {
    harness->Pinch(UpperCentre(), from, to, frames);
  }
};

TEST_F(UIZoomImageTest, APinchZoomsBothPicturesTogetherBetweenTheLimits) {
  StartAt(2);
  ASSERT_FALSE(Level().IsHardLvl());
  Spread(300, 700);
  EXPECT_GT(Scale(0), 1.1f);
  EXPECT_FLOAT_EQ(Scale(0), Scale(1));
  EXPECT_FLOAT_EQ(Content(0)->localScale.y, Scale(0));
  EXPECT_TRUE(LabelShown());
  EXPECT_EQ(Label(), std::to_string(static_cast<int>(std::lround(Scale(0) * 100))) + " %");

  for (int i = 0; i < 12; ++i) Spread(200, 900);
  EXPECT_LE(Scale(0), Zoom().maxZoom + 1e-5f);
  EXPECT_GT(Scale(0), 1.95f);
  EXPECT_FLOAT_EQ(Scale(0), Scale(1));

  for (int i = 0; i < 20; ++i) Spread(900, 200);
  EXPECT_GE(Scale(0), 1.f);
  EXPECT_LT(Scale(0), 1.01f);
  EXPECT_FLOAT_EQ(Scale(0), Scale(1));
  // No finger of any pinch counted as a tap.
  EXPECT_EQ(LivesLeft(), 3);
  EXPECT_EQ(Level().FoundedDifferences(), 0);
}

TEST_F(UIZoomImageTest, TheMouseWheelOverEitherPictureZoomsBothAndElsewhereNothing) {
  StartAt(2);
  struct Case {
    const char* where;
    std::function<Vector2()> at;
    bool zooms;
  };
  const Case cases[] = {
      {"the upper picture", [] { return UpperCentre(); }, true},
      {"the lower picture", [] { return Centre(Level().components.downImage.get()); }, true},
      // Over a difference the wheel must not scroll that picture's view alone.
      {"a difference", [] { return Centre(Up(0)); }, true},
      {"the top bar",
       [] {
         return Vector2{540, 1900};
       },
       false},
      {"the bottom bar",
       [] {
         return Vector2{300, 20};
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const float before = Scale(0);
    Wheel(c.at(), 2);
    EXPECT_EQ(Scale(0) > before, c.zooms);
    EXPECT_FLOAT_EQ(Scale(0), Scale(1));
    EXPECT_EQ(Content(0)->anchoredPosition(), Content(1)->anchoredPosition());
  }
  EXPECT_TRUE(LabelShown());
  EXPECT_EQ(Label(), std::to_string(static_cast<int>(std::lround(Scale(0) * 100))) + " %");

  // Turned back, it zooms out as far as the smallest zoom; no turn counts as a tap.
  for (int i = 0; i < 40; ++i) Wheel(UpperCentre(), -1);
  EXPECT_NEAR(Scale(0), 1, 1e-3f);
  EXPECT_FALSE(LabelShown());
  // Under an open quit window the pictures stay as they are.
  QuitWindow::onQuitWindowActivity.Invoke(true);
  const float blocked = Scale(0);
  Wheel(UpperCentre(), 3);
  EXPECT_FLOAT_EQ(Scale(0), blocked);
  QuitWindow::onQuitWindowActivity.Invoke(false);
  EXPECT_EQ(LivesLeft(), 3);
  EXPECT_EQ(Level().FoundedDifferences(), 0);
}

TEST_F(UIZoomImageTest, TheLabelShowsTheRoundedPercentageAndOnlyAboveAHundred) {
  struct Case {
    float spread;
    const char* text;
    bool shown;
  };
  // The pinch speed turns a spread of 0.6 px into 0.006 of scale.
  for (const Case c : {Case{0.6f, "101 %", true}, Case{0.4f, "100 %", false}}) {
    StartAt(2);
    // A whole frame step covers the whole zoom step, so the scale is 1 plus the pinch.
    harness->SetFrameDelta(1.0 / 12.0);
    harness->Pinch(UpperCentre(), 400, 400 + c.spread, 1);
    EXPECT_NEAR(Scale(0), 1 + c.spread / 100, 1e-5f) << c.text;
    EXPECT_EQ(Label(), c.text);
    EXPECT_EQ(LabelShown(), c.shown) << c.text;
    EXPECT_EQ(Zoom().IsZoomed(), c.shown);
    harness.reset();
  }
}

TEST_F(UIZoomImageTest, TheForcedZoomRoundsHalvesToEvenAndEndsAtOnceWhenThere) {
  StartAt(2);
  // forceZoomSpeed 6: a sixth of a second covers the whole way in one frame.
  harness->SetFrameDelta(1.0 / 6.0);
  Level().StartCoroutine(Zoom().ZoomRoutine(1.125f));
  harness->Step(2);
  EXPECT_FLOAT_EQ(Scale(1), 1.125f);
  EXPECT_EQ(Label(), "112 %");
  EXPECT_TRUE(LabelShown());

  Level().StartCoroutine(Zoom().ZoomRoutine(1));
  harness->Step(2);
  EXPECT_FLOAT_EQ(Scale(0), 1);
  EXPECT_FALSE(LabelShown());
  const std::string before = Label();
  bool ended = false;
  struct Probe {
    static Routine Run(Ref<UIZoomImage> zoom, bool* done) {
      co_await zoom->ZoomRoutine(1);
      *done = true;
    }
  };
  Level().StartCoroutine(Probe::Run(&Zoom(), &ended));
  EXPECT_TRUE(ended);
  EXPECT_EQ(Label(), before);
}

TEST_F(UIZoomImageTest, AnOpenSettingsWindowStopsAPinchAtOnceAndClosingItResumes) {
  StartAt(2);
  const Vector2 c = UpperCentre();
  harness->Press(c - Vector2{150, 0}, 0);
  harness->Press(c + Vector2{150, 0}, 1);
  harness->MoveTo(c - Vector2{250, 0}, 0);
  const float before = Scale(0);
  EXPECT_GT(before, 1);

  SettingsWindow::onSettingsWindowWindowActivity.Invoke(true);
  harness->MoveTo(c - Vector2{350, 0}, 0);
  harness->MoveTo(c + Vector2{350, 0}, 1);
  EXPECT_FLOAT_EQ(Scale(0), before);

  SettingsWindow::onSettingsWindowWindowActivity.Invoke(false);
  harness->MoveTo(c - Vector2{450, 0}, 0);
  EXPECT_GT(Scale(0), before);
  EXPECT_FLOAT_EQ(Scale(0), Scale(1));
  harness->Release(0);
  harness->Release(1);
}

TEST_F(UIZoomImageTest, APanMovesBothPicturesAndTheirScrollViewsKeepThemCovered) {
  StartAt(2);
  const Vector2 c = UpperCentre();
  // A still press and release moves nothing.
  harness->SetFrameDelta(1.0 / 4.0);
  harness->Press(c);
  harness->Step(2);
  harness->Release();
  EXPECT_EQ(Content(0)->anchoredPosition(), Vector2{});
  EXPECT_FLOAT_EQ(Scale(0), 1);

  // Unzoomed, the picture fills its view: a pan cannot move it.
  harness->SetFrameDelta(1.0 / 12.0);
  harness->Drag(c, c + Vector2{300, 0}, 6);
  EXPECT_NEAR(Content(0)->anchoredPosition().x, 0, 0.01f);
  EXPECT_NEAR(Content(1)->anchoredPosition().x, 0, 0.01f);

  harness->SetFrameDelta(kFrame);
  for (int i = 0; i < 12; ++i) Spread(200, 900);
  const float scale = Scale(0);
  ASSERT_GT(scale, 1.9f);
  const Rect view = static_cast<RectTransform*>(Content(0)->parent())->rect();
  const float reachX = (view.width * scale - view.width) / 2;
  const float reachY = (view.height * scale - view.height) / 2;

  // A short pan follows the finger (the whole way, at this frame step) on both pictures.
  harness->SetFrameDelta(1.0 / 12.0);
  harness->Drag(c, c + Vector2{100, -60}, 4);
  EXPECT_NEAR(Content(0)->anchoredPosition().x, 100, 0.5f);
  EXPECT_NEAR(Content(0)->anchoredPosition().y, -60, 0.5f);
  EXPECT_EQ(Content(0)->anchoredPosition(), Content(1)->anchoredPosition());

  // A long one stops where the picture's edge meets its view's edge.
  harness->Drag(c, c + Vector2{-2000, 1500}, 8);
  EXPECT_NEAR(Content(0)->anchoredPosition().x, -reachX, 0.5f);
  EXPECT_NEAR(Content(0)->anchoredPosition().y, reachY, 0.5f);
  EXPECT_NEAR(Content(1)->anchoredPosition().x, -reachX, 0.5f);
  EXPECT_NEAR(Content(1)->anchoredPosition().y, reachY, 0.5f);
  EXPECT_EQ(LivesLeft(), 3);
}
}  // namespace
