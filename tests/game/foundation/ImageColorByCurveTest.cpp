/*
 * Runs colour fades on images and labels and checks the colour after a known number of frames.
 * SetUp uses frames of 0.25 s and a linear curve over one second, so two frames land exactly
 * half-way. The per-frame run is driven by the animator, while the routine runs go on without it
 * being active, on the host made in SetUp. Both kinds write the start colour at once and report
 * their end through a callback counted in completions.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ActiveObject.h"
#include "game/foundation/ImageColorByCurve.h"
#include "support/EngineTest.h"

namespace {
class ImageColorByCurveTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    harness->SetFrameDelta(0.25);
    GameObject::Create("routine host")->AddComponent<ActiveObject>();
    fader = GameObject::Create("fader")->AddComponent<ImageColorByCurve>();
    fader->curve = AnimationCurve::Linear(0, 0, 1, 1);
    fader->startColor = Color(1, 1, 1, 0);
    fader->endColor = Color(0, 0, 0, 1);
    image = MakeGraphic<Image>("vignette");
    second = MakeGraphic<Image>("flares");
    label = MakeGraphic<Text>("caption");
    label->color = Color(0.5f, 0.25f, 1, 1);
    // One frame first, so that a routine's first step counts a whole frame.
    harness->Step();
  }

  template <class T>
  T* MakeGraphic(const char* name) {
    return GameObject::CreateWith<RectTransform>(name)->AddComponent<T>();
  }

  ImageColorByCurve* fader = nullptr;
  Image* image = nullptr;
  Image* second = nullptr;
  Text* label = nullptr;
  int completions = 0;
};

TEST_F(ImageColorByCurveTest, PerFrameRunMovesAllFourChannelsAndClearsItsCallback) {
  fader->StartAnimation(image, [this] { ++completions; });
  EXPECT_EQ(image->color, Color(1, 1, 1, 0));
  harness->Step(2);
  EXPECT_EQ(image->color, Color(0.5f, 0.5f, 0.5f, 0.5f));
  // Two frames reach 0.5 s; three more make 1.25 s, past the one-second end, so the exact end
  // colour is written and the callback has run once.
  harness->Step(3);
  EXPECT_EQ(image->color, Color(0, 0, 0, 1));
  EXPECT_EQ(completions, 1);
}

TEST_F(ImageColorByCurveTest, RoutineRunsOnTheHostWhileTheAnimatorIsOff) {
  fader->StartRoutineAnimation(image, [this] { ++completions; });
  EXPECT_EQ(image->color, Color(1, 1, 1, 0));
  fader->gameObject()->SetActive(false);
  harness->Step(2);
  EXPECT_EQ(image->color, Color(0.5f, 0.5f, 0.5f, 0.5f));
  harness->Step(2);
  EXPECT_EQ(completions, 1);
  // The last step applied is the one before the timer reached the end.
  EXPECT_EQ(image->color, Color(0.25f, 0.25f, 0.25f, 0.75f));
}

TEST_F(ImageColorByCurveTest, ImagesAndLabelsTogether) {
  fader->StartRoutineAnimation({image, second}, {label}, [this] { ++completions; });
  harness->Step(2);
  EXPECT_EQ(second->color, Color(0.5f, 0.5f, 0.5f, 0.5f));
  // A label takes its alpha from the fade and keeps its own red, green and blue: alpha 0 to 1 is
  // 0.5 half-way, beside the caption's 0.5, 0.25 and 1.
  EXPECT_EQ(label->color, Color(0.5f, 0.25f, 1, 0.5f));
  harness->Step(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(ImageColorByCurveTest, TargetColourRoutineUsesTheGivenColours) {
  fader->StartTargetColorRoutineAnimation(image, Color(0, 1, 0, 1), Color(0, 0, 1, 1));
  harness->Step(2);
  EXPECT_EQ(image->color, Color(0, 0.5f, 0.5f, 1));
}

TEST_F(ImageColorByCurveTest, TextRoutineEndsFullyOpaque) {
  fader->startColor = Color(1, 1, 1, 0);
  fader->endColor = Color(1, 1, 1, 0.5f);
  fader->StartTextRoutineAnimation(label, [this] { ++completions; });
  label->color = Color(1, 0, 0, 0);  // the routine keeps the colour it found at its start
  harness->Step(2);
  EXPECT_EQ(label->color, Color(0.5f, 0.25f, 1, 0.25f));
  harness->Step(2);
  // The fade gives an alpha of 0.5 * 0.5 = 0.25 half-way, but the end writes alpha 1, not the 0.5
  // of endColor.
  EXPECT_EQ(label->color, Color(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(completions, 1);
}

TEST_F(ImageColorByCurveTest, RoutinesStandStillWhenTimeIsStopped) {
  Time::timeScale = 0;
  harness->Step();  // a frame of no time, so the first step adds none
  fader->StartRoutineAnimation(image, [this] { ++completions; });
  // Twenty frames would be 5 s at normal speed, so the routine's timer must run on scaled time.
  harness->Step(20);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(image->color, Color(1, 1, 1, 0));
}
}  // namespace
