/*
 * Runs fade and colour tweens on images, labels, canvas groups and sprites in frames of 0.25 s,
 * and reads the result from the component itself. Linear easing makes the expected values plain
 * fractions of the way. The last test checks that a tween ends with its target.
 */
#include <gtest/gtest.h>

#include "engine/anim/GraphicTweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace {
class GraphicTweensTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    harness->SetFrameDelta(0.25);
    root = GameObject::CreateWith<RectTransform>("panel");
  }
  GameObject* root = nullptr;
};

TEST_F(GraphicTweensTest, FadesImagesLabelsGroupsAndSprites) {
  auto* image = root->AddComponent<Image>();
  image->color = Color(1, 0, 0, 1);
  auto* label =
      GameObject::CreateWith<RectTransform>("label", root->transform())->AddComponent<Text>();
  label->color = Color(0, 0, 1, 0);
  auto* group = root->AddComponent<CanvasGroup>();
  auto* sprite = GameObject::Create("hand")->AddComponent<SpriteRenderer>();
  Tweens::Fade(image, 0, 1).SetEase(Ease::Linear);
  Tweens::Fade(label, 1, 1).SetEase(Ease::Linear);
  Tweens::Fade(group, 0.5f, 1).SetEase(Ease::Linear);
  Tweens::Fade(sprite, 0, 0.5f).SetEase(Ease::Linear);
  // After 0.5 s the one-second fades are half-way, the group going from 1 to 0.75 on its way to
  // 0.5, and the half-second sprite fade is done. Red and blue stay as set: a fade moves alpha
  // alone.
  harness->Step(2);
  EXPECT_EQ(image->color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(label->color, Color(0, 0, 1, 0.5f));
  EXPECT_FLOAT_EQ(group->alpha, 0.75f);
  EXPECT_EQ(sprite->color, Color(1, 1, 1, 0));
}

TEST_F(GraphicTweensTest, ColourTweensDieWithTheirGraphic) {
  auto* image = root->AddComponent<Image>();
  bool completed = false;
  Tween tween = Tweens::ColorTo(image, Color(0, 0, 0, 1), 1).SetEase(Ease::Linear).OnComplete([&] {
    completed = true;
  });
  harness->Step(2);
  EXPECT_EQ(image->color, Color(0.5f, 0.5f, 0.5f, 1));
  Destroy(image);
  // These steps pass the tween's one-second end, so a tween still alive would have completed by
  // now.
  harness->Step(4);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.IsActive());
}
}  // namespace
