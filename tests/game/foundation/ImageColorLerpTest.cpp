/*
 * Fades an image or a sprite between colours and checks the steps at 0.25 s a frame. A start takes
 * its first step at once, so the colour is a quarter of the way along before a frame passes; the
 * values follow from a one-second fade. Starting a new image fade through the component replaces
 * the one before it, whereas a routine handed straight to a host is not stopped when a sprite fade
 * starts. A running fade does not depend on the component's object being active.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/foundation/ActiveObject.h"
#include "game/foundation/ImageColorLerp.h"
#include "support/EngineTest.h"

namespace {
class ImageColorLerpTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    harness->SetFrameDelta(0.25);
    host = GameObject::Create("routine host")->AddComponent<ActiveObject>();
    shroud = GameObject::CreateWith<RectTransform>("shroud")->AddComponent<Image>();
    // Built off, as a template is, so that the enable below is the first.
    GameObject* go = GameObject::Create("shroud lerp");
    go->SetActive(false);
    lerp = go->AddComponent<ImageColorLerp>();
    lerp->targetImage = shroud;
    // Set before the object is switched on, since the enable reads this flag to decide whether to
    // start a fade.
    lerp->isLerpingOnEnable = false;
    go->SetActive(true);
    harness->Step();
  }

  ActiveObject* host = nullptr;
  Image* shroud = nullptr;
  ImageColorLerp* lerp = nullptr;
};

TEST_F(ImageColorLerpTest, TheFirstStepIncludesOneFrameAndTheLastWritesTheEndColour) {
  lerp->StartImageColorLerp(Color(0, 0, 0, 0), Color(1, 1, 1, 1));
  EXPECT_EQ(shroud->color, Color(0.25f, 0.25f, 0.25f, 0.25f));
  harness->Step(3);
  EXPECT_EQ(shroud->color, Color(1, 1, 1, 1));
  shroud->color = Color(0, 0, 0, 0);
  harness->Step();  // the step that finds the time up writes the end colour itself
  EXPECT_EQ(shroud->color, Color(1, 1, 1, 1));
  shroud->color = Color(0, 0, 0, 0);
  harness->Step();
  EXPECT_EQ(shroud->color, Color(0, 0, 0, 0));
}

TEST_F(ImageColorLerpTest, AZeroDurationWritesTheEndColourAtOnce) {
  lerp->lerpDuration = 0;
  lerp->StartImageColorLerp(Color(0, 0, 0, 0), Color(1, 0, 0, 1));
  EXPECT_EQ(shroud->color, Color(1, 0, 0, 1));
}

TEST_F(ImageColorLerpTest, LerpingDownHalfWayReplacesTheFadeInAndTakesTheFullDuration) {
  lerp->StartImageColorLerp(lerp->startColor, lerp->endColor);
  harness->Step();
  EXPECT_FLOAT_EQ(shroud->color.a, 0.5f);
  lerp->LerpImageDown();
  // The way down starts from the current alpha of 0.5 and lasts a full second: the first quarter
  // step gives 0.5 * 0.75 = 0.375, and two more give 0.5 * 0.25 = 0.125.
  EXPECT_FLOAT_EQ(shroud->color.a, 0.375f);
  harness->Step(2);
  EXPECT_FLOAT_EQ(shroud->color.a, 0.125f);
  harness->Step();
  EXPECT_FLOAT_EQ(shroud->color.a, 0);
  harness->Step(4);
  EXPECT_FLOAT_EQ(shroud->color.a, 0);  // the fade-in no longer writes
}

TEST_F(ImageColorLerpTest, GoesOnWhileItsObjectIsOffAndEnablingStartsAgainFromStartColour) {
  lerp->isLerpingOnEnable = true;
  lerp->StartImageColorLerp(Color(1, 1, 1, 0), Color(1, 1, 1, 1));
  lerp->gameObject()->SetActive(false);
  harness->Step();
  EXPECT_FLOAT_EQ(shroud->color.a, 0.5f);
  lerp->gameObject()->SetActive(true);
  // Enabling restarts from startColor, so one quarter step gives 0.25, where carrying on would
  // have kept at least 0.5.
  EXPECT_FLOAT_EQ(shroud->color.a, 0.25f);
  harness->Step(4);
  EXPECT_FLOAT_EQ(shroud->color.a, 1);
}

TEST_F(ImageColorLerpTest, TheSpriteIsTheTargetWhenNotUsingTheImage) {
  auto* hand = GameObject::Create("hand")->AddComponent<SpriteRenderer>();
  lerp->targetSprite = hand;
  lerp->isUsingImage = false;
  lerp->isLerpingOnEnable = true;
  lerp->SetEnabled(false);
  lerp->SetEnabled(true);
  EXPECT_FLOAT_EQ(hand->color.a, 0.25f);
  EXPECT_EQ(shroud->color, Color::white());
  harness->Step();
  lerp->LerpSpriteDown();
  harness->Step(4);
  EXPECT_FLOAT_EQ(hand->color.a, 0);
}

TEST_F(ImageColorLerpTest, UntrackedRoutinesReadTheComponentAndAreNotReplaced) {
  host->StartCoroutine(lerp->LerpImageColor());
  EXPECT_FLOAT_EQ(shroud->color.a, 0.25f);
  lerp->endColor = Color(1, 1, 1, 0.5f);  // read at every step
  harness->Step();
  // Half the time is over, but the end alpha is now 0.5, so 0.5 * 0.5 gives 0.25 again.
  EXPECT_FLOAT_EQ(shroud->color.a, 0.25f);
  auto* hand = GameObject::Create("hand")->AddComponent<SpriteRenderer>();
  lerp->targetSprite = hand;
  lerp->StartSpriteColorLerp(Color(0, 0, 0, 1), Color(0, 0, 0, 0));
  harness->Step(3);
  EXPECT_FLOAT_EQ(shroud->color.a, 0.5f);
  EXPECT_FLOAT_EQ(hand->color.a, 0);
}
}  // namespace
