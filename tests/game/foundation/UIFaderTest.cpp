/*
 * Steps a fader through fades of a canvas group and checks alpha, the input flags and the saved
 * state it falls back on. Disabling the component writes that state back, so it matters whether a
 * first frame has run. With 0.25 s frames each step covers a quarter of the distance, and the
 * first step is taken inside the call that starts the fade.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/UIFader.h"
#include "support/EngineTest.h"

namespace {
class UIFaderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    harness->SetFrameDelta(0.25);
    GameObject* panel = GameObject::CreateWith<RectTransform>("popup");
    group = panel->AddComponent<CanvasGroup>();
    fader = panel->AddComponent<UIFader>();
    harness->Step();  // the first frame takes the group and saves its state
  }

  CanvasGroup* group = nullptr;
  UIFader* fader = nullptr;
};

TEST_F(UIFaderTest, FadeOutKeepsTakingInputUntilItsEnd) {
  ASSERT_EQ(fader->canvasGroup.get(), group);
  fader->FadeOut();
  // Alpha is 0.75 after the call, then 0.5, 0.25 and 0; the input flags change one frame after
  // alpha arrives.
  harness->Step();
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(group->blocksRaycasts);
  harness->Step(2);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_TRUE(group->interactable);
  harness->Step();
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);
}

TEST_F(UIFaderTest, FadeInTakesNoInputUntilItIsIn) {
  group->alpha = 0;
  group->interactable = group->blocksRaycasts = false;
  fader->FadeIn();
  harness->Step(3);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_FALSE(group->blocksRaycasts);
  harness->Step();
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(UIFaderTest, AFadeStartsFromTheCurrentAlphaAndReplacesTheRunningOne) {
  fader->StartFade(0, false, false);
  harness->Step();
  fader->StartFade(1, true, true);
  // The new fade starts at 0.5 and has 0.5 to go, so its first quarter adds 0.125 at once.
  EXPECT_FLOAT_EQ(group->alpha, 0.625f);
  harness->Step(4);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->interactable);
}

TEST_F(UIFaderTest, DisablingMidFadeRestoresTheFirstFrameState) {
  fader->FadeOut();
  harness->Step();
  fader->SetEnabled(false);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->interactable);
  EXPECT_TRUE(group->blocksRaycasts);
  harness->Step(4);
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(UIFaderTest, AFaderSwitchedOffBeforeItsFirstFrameLeavesItsGroupAlone) {
  GameObject* panel = GameObject::CreateWith<RectTransform>("hidden popup");
  auto* hiddenGroup = panel->AddComponent<CanvasGroup>();
  hiddenGroup->alpha = 0;
  hiddenGroup->interactable = false;
  auto* early = panel->AddComponent<UIFader>();
  early->canvasGroup = hiddenGroup;
  // No frame has run since the fader was added, so it has no saved state to write over the hidden
  // group.
  panel->SetActive(false);
  EXPECT_FLOAT_EQ(hiddenGroup->alpha, 0);
  EXPECT_FALSE(hiddenGroup->interactable);
}

TEST_F(UIFaderTest, ResetGoesBackToTheSavedState) {
  group->alpha = 0.3f;
  // Replaces the state saved on the first frame, so the reset gives alpha 0.3 and not 1.
  fader->SaveDefaultState();
  group->alpha = 0.9f;
  group->interactable = false;
  fader->ResetToDefault();
  EXPECT_FLOAT_EQ(group->alpha, 0.3f);
  EXPECT_TRUE(group->interactable);
}
}  // namespace
