/*
 * Checks a slider from both sides: values set by code and values set by the pointer. The fixture
 * lays a 600 wide bar across the screen centre with a fill stretched over it, so one pixel is
 * worth 1/600 of the range, and records each change the slider reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/UiTree.h"
#include "support/EngineTest.h"

namespace {
class SliderTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RectTransform* canvas = UiTree::RootCanvas()->rectTransform();
    // 600 wide at the screen centre: screen x from 240 to 840.
    RectTransform* bar = UiTree::Rect("Bar", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 40});
    bar->gameObject()->AddComponent<Image>();
    slider = bar->gameObject()->AddComponent<Slider>();
    RectTransform* area = UiTree::Stretched("Fill Area", bar);
    fill = UiTree::Stretched("Fill", area);
    slider->fillRect = fill;
    slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
  }
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  std::vector<float> changes;
};
}  // namespace

TEST_F(SliderTest, TheValueIsClampedShownByTheFillAndReported) {
  slider->SetValue(0.25f);
  // The value is shown by moving the fill's anchor, so its width follows: 0.25 x 600 = 150.
  EXPECT_EQ(fill->anchorMax(), Vector2(0.25f, 1));
  EXPECT_FLOAT_EQ(fill->rect().width, 150);
  slider->SetValue(3);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  slider->SetValue(1);
  slider->SetValueWithoutNotify(0.5f);
  // 3 was clamped and reported as 1; setting 1 again changed nothing, and the last call is silent.
  EXPECT_EQ(changes, (std::vector<float>{0.25f, 1}));

  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  slider->SetValue(6.6f);
  // Whole numbers round 6.6 to 7, which is 0.7 of the range 0 to 10.
  EXPECT_FLOAT_EQ(slider->value(), 7);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);
  slider->direction = Slider::Direction::RightToLeft;
  slider->SetValue(2);
  // Filling from the right moves the left anchor instead: 1 - 2 / 10 = 0.8.
  EXPECT_EQ(fill->anchorMin(), Vector2(0.8f, 0));
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueWithoutAThreshold) {
  harness->Press({240 + 150, 960});
  EXPECT_FLOAT_EQ(slider->value(), 0.25f);
  harness->MoveTo({240 + 153, 960});
  // Three pixels already count: 153 / 600 = 0.255.
  EXPECT_FLOAT_EQ(slider->value(), 0.255f);
  harness->MoveTo({2000, 960});
  harness->Release();
  EXPECT_FLOAT_EQ(slider->value(), 1);
  slider->interactable = false;
  // A tap at the left end would give 0 if the slider still listened.
  harness->Tap({240, 960});
  EXPECT_FLOAT_EQ(slider->value(), 1);
}
