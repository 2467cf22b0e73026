/*
 * Checks how an image sizes, fills and fits its sprite and which material it draws with. The
 * fixture gives a 300 x 300 image centred on a root canvas and a 200 x 100 sprite, which a test
 * assigns itself. Results are read at once, without stepping a frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/UiTree.h"
#include "support/EngineTest.h"

namespace {
class ImageTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    canvas = UiTree::RootCanvas();
    image = UiTree::ImageRect("Icon", canvas->transform(), {}, {300, 300});
    auto texture = std::make_shared<Texture>();
    texture->width = 256;
    texture->height = 256;
    wide = Sprite::Create("wide", texture, Rect(0, 0, 200, 100));
  }
  Canvas* canvas = nullptr;
  Image* image = nullptr;
  std::shared_ptr<Sprite> wide;
};
}  // namespace

TEST_F(ImageTest, NativeSizeFollowsTheSpritesPixels) {
  image->rectTransform()->SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
  image->SetSprite(wide);
  image->SetNativeSize();
  // With the anchors spread from 0.2 to 0.8, the size would still follow the canvas, so setting
  // the native size closes anchorMax onto anchorMin.
  EXPECT_EQ(image->rectTransform()->anchorMax(), Vector2(0.2f, 0.2f));
  EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(200, 100));
  wide->pixelsPerUnit = 200;
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(100, 50));
  EXPECT_FLOAT_EQ(image->preferredSize(0), 100);
}

TEST_F(ImageTest, FillAmountStaysBetweenNoneAndAll) {
  image->type = Image::Type::Filled;
  for (auto [set, read] : {std::pair{0.4f, 0.4f}, {-1.f, 0.f}, {7.f, 1.f}}) {
    image->SetFillAmount(set);
    EXPECT_FLOAT_EQ(image->fillAmount(), read);
  }
}

TEST_F(ImageTest, PreserveAspectNarrowsTheDrawingRectAboutThePivot) {
  image->SetSprite(wide);
  EXPECT_EQ(image->DrawingRect(), Rect(-150, -150, 300, 300));
  image->preserveAspect = true;
  // The 2:1 sprite keeps the full width of 300 and needs 150 of the height. The pivot splits the
  // spare 150: at 0.5 the picture starts at -150 + 75 = -75, at 0 it sits on the lower edge.
  EXPECT_EQ(image->DrawingRect(), Rect(-150, -75, 300, 150));
  image->rectTransform()->SetPivot({0.5f, 0});
  EXPECT_EQ(image->DrawingRect(), Rect(-150, 0, 300, 150));
}

TEST_F(ImageTest, AMaterialCopyChangesAloneAndTheDefaultPassesTheStencil) {
  EXPECT_EQ(image->materialForRendering(), Material::defaultUI());
  EXPECT_EQ(Material::defaultUI()->stencilComparison(), CompareFunction::Always);
  // Copies the material itself, not the pointer, so that the writes below do not reach the shared
  // default.
  auto copy = std::make_shared<Material>(*Material::defaultUI());
  copy->SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
  copy->SetFloat("_Progress", 0.5f);
  image->material = copy;
  EXPECT_EQ(image->materialForRendering()->stencilComparison(), CompareFunction::NotEqual);
  EXPECT_EQ(Material::defaultUI()->stencilComparison(), CompareFunction::Always);
  EXPECT_FLOAT_EQ(copy->GetFloat("_Progress"), 0.5f);
  EXPECT_FALSE(Material::defaultUI()->HasProperty("_Progress"));
  EXPECT_FLOAT_EQ(copy->GetFloat("_Missing"), 0);
}
