/*
 * Checks that setting the alpha replaces that channel alone on images and texts alike, lowering
 * one from 1 to 0.25 and raising the other from 0.5 to 1 while red, green and blue come through
 * unchanged.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/ColorChanger.h"
#include "support/EngineTest.h"

using ColorChangerTest = EngineTest;

TEST_F(ColorChangerTest, SetAlphaKeepsRedGreenAndBlueOfImagesAndTexts) {
  auto* image = GameObject::CreateWith<RectTransform>("image")->AddComponent<Image>();
  auto* text = GameObject::CreateWith<RectTransform>("text")->AddComponent<Text>();
  image->color = Color(0.2f, 0.4f, 0.6f, 1);
  text->color = Color(0.9f, 0.1f, 0.3f, 0.5f);
  Utils::ColorChanger::SetAlpha(image, 0.25f);
  Utils::ColorChanger::SetAlpha(text, 1.f);
  EXPECT_EQ(image->color, Color(0.2f, 0.4f, 0.6f, 0.25f));
  EXPECT_EQ(text->color, Color(0.9f, 0.1f, 0.3f, 1.f));
}
