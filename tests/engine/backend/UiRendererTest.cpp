/*
 * Builds small scenes of interface elements and sprites, renders them offscreen and checks the
 * colour at chosen points of the captured frame. The fixture starts an engine and fetches its root
 * canvas; a test adds objects, then captures, so the scene must be complete before that call.
 * Points use screen units, 1080 by 1920 from the lower-left corner, and are converted to image
 * rows only when a pixel is read. The points are picked so that a wrong order, clip, mask or
 * transform gives a different colour there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/backend/sdl/PixelImage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteMask.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiTree.h"
#include "support/SdlEngine.h"

namespace {
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
const Color kWhite = Color::white();
const Color kBlack = Color::black();

// The colour drawn at a screen point (from the lower-left corner).
Color At(const PixelImage& frame, Vector2 screen) {
  // Image rows count from the top while screen y counts from the bottom, hence the flip: in a
  // frame 1920 high, y = 1500 reads row 1920 - 1 - 1500 = 419. Fractions are cut off and the point
  // must lie inside the frame.
  return frame.At(static_cast<int>(screen.x), frame.height - 1 - static_cast<int>(screen.y));
}

void ExpectColor(const PixelImage& frame, Vector2 screen, Color expected, const char* what) {
  const Color c = At(frame, screen);
  // Wide enough for 8-bit rounding, about 7 steps of 255: half white may come back as 127 or 128.
  // Alpha is not compared, so a colour that is wrong only in its alpha passes.
  const float tolerance = 0.03f;
  EXPECT_NEAR(c.r, expected.r, tolerance) << what << " at " << screen.x << "," << screen.y;
  EXPECT_NEAR(c.g, expected.g, tolerance) << what << " at " << screen.x << "," << screen.y;
  EXPECT_NEAR(c.b, expected.b, tolerance) << what << " at " << screen.x << "," << screen.y;
}

// A white disc on a clear square, made in code.
std::shared_ptr<Sprite> DiscSprite(int size = 64) {
  auto pixels = std::make_shared<std::vector<uint8_t>>(size * size * 4, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distances are taken from pixel centres, which keeps the disc symmetric: at size 64, dx
      // runs from -31.5 to 31.5.
      const float dx = x + 0.5f - size / 2.f, dy = y + 0.5f - size / 2.f;
      // Compares squares to avoid a root. At size 64 the limit is 1024, the square of radius 32; a
      // corner pixel gives 1984.5 and stays at the zeros the buffer was filled with, fully
      // transparent.
      if (dx * dx + dy * dy > size * size / 4.f) continue;
      uint8_t* p = &(*pixels)[(y * size + x) * 4];
      p[0] = p[1] = p[2] = p[3] = 255;
    }
  }
  auto texture = std::make_shared<Texture>();
  texture->width = texture->height = size;
  texture->pixels = pixels;
  return Sprite::Create("disc", texture, Rect(0, 0, size, size));
}

class UiRendererTest : public ::testing::Test {
 protected:
  // Must stay declared before canvas: members are initialised in declaration order, so the engine
  // is already running when the root canvas is fetched.
  SdlEngine engine{SdlEngine::Offscreen()};
  Canvas* canvas = UiTree::RootCanvas();

  // Takes the centre as a screen point and subtracts the screen's middle, so {300, 1500} becomes
  // the offset {-240, 540}. This holds only for a parent centred on the screen; under any other
  // parent, callers set the anchored position themselves afterwards.
  Image* Box(const std::string& name, Transform* parent, Vector2 center, Vector2 size,
             Color color) {
    Image* image = UiTree::ImageRect(name, parent, center - Vector2{540, 960}, size);
    image->color = color;
    return image;
  }
  Transform* root() { return canvas->transform(); }
};

TEST_F(UiRendererTest, LaterSiblingsDrawAboveAndCanvasGroupsFade) {
  // Red covers x 200 to 400 and Blue 300 to 500, so x = 250 is red alone and x = 350 lies in the
  // overlap, where the order of drawing decides.
  Box("Red", root(), {300, 1500}, {200, 200}, kRed);
  Box("Blue", root(), {400, 1500}, {200, 200}, kBlue);
  Image* faded = Box("Faded", root(), {800, 1500}, {200, 200}, kWhite);
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  const PixelImage& frame = engine.Capture();
  ExpectColor(frame, {250, 1500}, kRed, "the first sibling");
  ExpectColor(frame, {350, 1500}, kBlue, "the later sibling over it");
  ExpectColor(frame, {800, 1500}, {0.5f, 0.5f, 0.5f, 1}, "half alpha over black");
  ExpectColor(frame, {1000, 1500}, kBlack, "nothing");
  // Only the screen's own pixels are drawn, one output pixel per screen point offscreen.
  EXPECT_EQ(frame.width, 1080);
  EXPECT_EQ(frame.height, 1920);
}

TEST_F(UiRendererTest, RectMask2DClipsItsChildren) {
  // The clip is centred at (300, 1000) and covers x 200 to 400. The child inside it is 400 wide
  // and would reach x = 500, so the black at x = 450 can only come from clipping.
  RectTransform* clip =
      UiTree::Rect("Clip", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-240, 40}, {200, 200});
  clip->gameObject()->AddComponent<RectMask2D>();
  Box("Wide", clip, {540, 960}, {400, 100}, kGreen)->rectTransform()->SetAnchoredPosition({0, 0});
  const PixelImage& frame = engine.Capture();
  ExpectColor(frame, {300, 1000}, kGreen, "inside the clip");
  ExpectColor(frame, {450, 1000}, kBlack, "past the clip's edge");
}

TEST_F(UiRendererTest, StencilMaskShowsChildrenInsideAndNotEqualChildrenOutside) {
  struct Case {
    bool inverted;
    Color center, cornerOfBox, farOutside;
  } cases[] = {{false, kWhite, kBlack, kBlack}, {true, kBlack, kRed, kRed}};
  for (const Case& c : cases) {
    Image* maskImage = Box("Mask", root(), {540, 600}, {400, 400}, kWhite);
    maskImage->SetSprite(DiscSprite());
    // Keeps the white disc itself off the screen while it still marks the stencil; otherwise the
    // middle would be white in the inverted case too.
    maskImage->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Image* child =
        Box("Child", maskImage->transform(), {540, 960}, {900, 900}, c.inverted ? kRed : kWhite);
    child->rectTransform()->SetAnchoredPosition({0, 0});
    if (c.inverted) {
      // Works on a copy, because the default material is shared: changing the comparison on it
      // directly would affect other elements that use it.
      child->material = std::make_shared<Material>(*Material::defaultUI());
      child->material->SetInt("_StencilComp", static_cast<int>(CompareFunction::NotEqual));
    }
    const PixelImage& frame = engine.Capture();
    ExpectColor(frame, {540, 600}, c.center, "the mask's middle");
    // The point is about 262 from the centre, outside the disc's radius of 200, yet inside the 400
    // by 400 square, so it tells the sprite's shape from its rectangle.
    ExpectColor(frame, {540 - 185, 600 - 185}, c.cornerOfBox, "a corner the disc leaves out");
    // 420 is within the child's half width of 450, so black here means the mask hid the child, not
    // that the child ended.
    ExpectColor(frame, {540 - 420, 600}, c.farOutside, "beyond the mask");
    // Both cases share one canvas. Without this the first mask and its child would still be drawn
    // in the second case's frame.
    DestroyImmediate(maskImage->gameObject());
  }
}

TEST_F(UiRendererTest, RadialFillShowsOnlyTheFilledPart) {
  Image* dial = Box("Dial", root(), {200, 200}, {200, 200}, kGreen);
  dial->type = Image::Type::Filled;
  dial->fillMethod = Image::FillMethod::Radial360;
  dial->fillOrigin = 0;
  // With origin 0 the sweep starts at the bottom and a quarter of it covers the lower left. The
  // samples lie 50 units from the centre on both axes, well inside their quarters.
  dial->SetFillAmount(0.25f);
  const PixelImage& frame = engine.Capture();
  ExpectColor(frame, {150, 150}, kGreen, "the lower-left quarter");
  ExpectColor(frame, {250, 150}, kBlack, "the lower-right quarter");
  ExpectColor(frame, {150, 250}, kBlack, "the upper-left quarter");
}

TEST_F(UiRendererTest, RotationAndScaleTurnAndGrowTheElement) {
  Image* bar = Box("Bar", root(), {540, 960}, {400, 20}, kBlue);
  bar->transform()->localRotation = Quaternion::Euler(0, 0, 90);
  // Scaling acts on the bar's own x axis, which the turn has made vertical. Its half length
  // becomes 200 * 1.5 = 300, so a point 280 above the centre is blue only if both the turn and the
  // stretch apply.
  bar->transform()->localScale = {1.5f, 1, 1};
  const PixelImage& frame = engine.Capture();
  ExpectColor(frame, {540, 960 + 280}, kBlue, "along the turned, stretched bar");
  ExpectColor(frame, {540 + 150, 960}, kBlack, "where the bar lay before turning");
}

TEST_F(UiRendererTest, SpritesFromPngFilesShowTheirOwnPartOfTheSheet) {
  // A sheet of two pixels, red then green, written as a real PNG.
  PixelImage sheet{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}};
  const auto file = TestPaths::FreshDir("sheet") / "sheet.png";
  ASSERT_TRUE(sheet.SavePng(file));
  auto texture = std::make_shared<Texture>();
  // No pixels are set on this texture, only a path, so the colours have to come from the file.
  texture->path = file.string();
  texture->width = 2;
  texture->height = 1;
  Image* left = Box("Left", root(), {300, 300}, {100, 100}, kWhite);
  left->SetSprite(Sprite::Create("left", texture, Rect(0, 0, 1, 1)));
  Image* right = Box("Right", root(), {700, 300}, {100, 100}, kWhite);
  right->SetSprite(Sprite::Create("right", texture, Rect(1, 0, 1, 1)));
  const PixelImage& frame = engine.Capture();
  ExpectColor(frame, {300, 300}, kRed, "the sheet's left pixel");
  ExpectColor(frame, {700, 300}, kGreen, "the sheet's right pixel");
}

TEST_F(UiRendererTest, ParticlesDrawWhereTheSystemIs) {
  RectTransform* holder =
      UiTree::Rect("Sparks", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -600}, {10, 10});
  auto* system = holder->gameObject()->AddComponent<ParticleSystem>();
  system->main.startSpeed = 0;
  system->main.startSize = 60;
  system->main.startColor = ParticleColorRange(kGreen);
  // Without continuous emission the burst of ten at time zero is the only source of particles.
  system->emission.rateOverTime = 0;
  system->emission.bursts = {{0, 10}};
  system->Play();
  // Play alone is followed by a frame here so that the burst has been emitted before the capture.
  engine.Step();
  const PixelImage& frame = engine.Capture();
  const Color middle = At(frame, {540, 360});
  // Only a lower bound on green, since the exact shade depends on how the particles overlap and
  // fade.
  EXPECT_GT(middle.g, 0.5f);
  ExpectColor(frame, {540, 600}, kBlack, "away from the particles");
}

TEST_F(UiRendererTest, SpriteMasksCutHolesInRenderersVisibleOutsideThem) {
  auto white = std::make_shared<Texture>();
  white->width = white->height = 1;
  white->pixels = std::make_shared<std::vector<uint8_t>>(std::vector<uint8_t>{255, 255, 255, 255});
  GameObject* dim = GameObject::Create("Dim");
  dim->transform()->localPosition = {540, 960, 0};
  dim->transform()->localScale = {1080, 1920, 1};
  auto* renderer = dim->AddComponent<SpriteRenderer>();
  auto whiteSprite = Sprite::Create("white", white, Rect(0, 0, 1, 1));
  // One pixel per unit makes the sprite one unit across, so the scale of 1080 by 1920 is its size
  // on the screen.
  whiteSprite->pixelsPerUnit = 1;
  renderer->sprite = whiteSprite;
  renderer->maskInteraction = SpriteRenderer::MaskInteraction::VisibleOutsideMask;
  GameObject* hole = GameObject::Create("Hole");
  hole->transform()->localPosition = {300, 1400, 0};
  auto* mask = hole->AddComponent<SpriteMask>();
  mask->sprite = DiscSprite();
  mask->sprite->pixelsPerUnit = 0.25f;  // 64 pixels: 256 units across
  const PixelImage& frame = engine.Capture();
  ExpectColor(frame, {300, 1400}, kBlack, "the hole");
  // The disc's radius is 128, so 120 to the right is still in the hole and 140 is just outside it.
  ExpectColor(frame, {300 + 120, 1400}, kBlack, "inside the hole's edge");
  ExpectColor(frame, {300 + 140, 1400}, kWhite, "past the hole");
  ExpectColor(frame, {900, 300}, kWhite, "far from the hole");
}

TEST_F(UiRendererTest, ASpriteRendererUnderACanvasDrawsInItsPlaceAmongTheInterface) {
  Box("Below", root(), {540, 960}, {600, 600}, kRed);
  // A white layer over the whole screen, with a hole where the sprite mask is.
  RectTransform* dim = UiTree::Rect("Dim", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  dim->localScale = {1080, 1920, 1};
  auto* renderer = dim->gameObject()->AddComponent<SpriteRenderer>();
  renderer->sprite = Sprite::Create("solid", nullptr, Rect(0, 0, 1, 1));
  renderer->sprite->pixelsPerUnit = 1;
  renderer->maskInteraction = SpriteRenderer::MaskInteraction::VisibleOutsideMask;
  // Centred at (340, 960) with a radius of 64. It is a later sibling than the layer it cuts, so
  // the mask has to be found before the layer is drawn.
  RectTransform* hole =
      UiTree::Rect("Hole", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {10, 10});
  auto* mask = hole->gameObject()->AddComponent<SpriteMask>();
  mask->sprite = DiscSprite();
  mask->sprite->pixelsPerUnit = 0.5f;  // 64 pixels: 128 units across
  // Spans x 850 to 950, clear of the red box, which ends at 840: blue here proves only that it is
  // drawn over the white layer.
  Box("Above", root(), {900, 960}, {100, 100}, kBlue);
  const PixelImage& frame = engine.Capture();
  ExpectColor(frame, {340, 960}, kRed, "the earlier element, seen through the hole");
  ExpectColor(frame, {700, 960}, kWhite, "the earlier element, covered by the layer");
  ExpectColor(frame, {900, 960}, kBlue, "the later element, over the layer");
  ExpectColor(frame, {100, 1800}, kWhite, "the layer away from everything");
}

TEST_F(UiRendererTest, ASkeletonTintsWhatItIsDrawnWith) {
  RectTransform* body =
      UiTree::Rect("Skeleton", root(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  body->gameObject()->AddComponent<SkeletonAnimation>()->color = {1, 0, 0, 1};
  // The tint multiplies the part's own colour channel by channel, so white (1, 1, 1) becomes (1,
  // 0, 0).
  Box("Part", body, {540, 960}, {200, 200}, kWhite)->rectTransform()->SetAnchoredPosition({0, 0});
  ExpectColor(engine.Capture(), {540, 960}, kRed, "a white part of a red-tinted skeleton");
}

TEST_F(UiRendererTest, AMissingPictureIsLoggedOnceAndLeftOut) {
  auto texture = std::make_shared<Texture>();
  texture->path = (TestPaths::FreshDir("missing") / "nowhere.png").string();
  texture->width = texture->height = 8;
  Box("Missing", root(), {540, 960}, {200, 200}, kWhite)
      ->SetSprite(Sprite::Create("missing", texture, Rect(0, 0, 8, 8)));
  ExpectColor(engine.Capture(), {540, 960}, kBlack, "nothing where the picture would be");
  // Further frames give the renderer a chance to report the same file again; the count below must
  // stay at one.
  engine.Step(3);
  const auto& log = Debug::Captured();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const LogEntry& e) {
                            // Matches on the file name so that unrelated errors in the log do not
                            // disturb the count.
                            return e.type == LogType::Error &&
                                   e.message.find("nowhere.png") != std::string::npos;
                          }),
            1);
}

TEST_F(UiRendererTest, AScreenshotIsWrittenAsAPngOfTheFrame) {
  Box("Red", root(), {540, 960}, {300, 300}, kRed);
  const auto file = TestPaths::FreshDir("shots") / "frame.png";
  const PixelImage& frame = engine.Capture(file);
  EXPECT_FALSE(frame.IsBlank());
  ASSERT_TRUE(std::filesystem::exists(file));
  // A PNG's signature, header and end chunk alone take 45 bytes, so this asks for actual image
  // data.
  EXPECT_GT(std::filesystem::file_size(file), 100u);
}
}  // namespace
