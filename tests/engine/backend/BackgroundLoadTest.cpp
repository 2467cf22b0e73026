// A template loaded in the background in the window: its pictures are decoded on a worker, no
// frame waits for the load, and the window uploads the pictures over the frames after it.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/backend/sdl/PixelImage.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiTree.h"
#include "support/SdlEngine.h"

namespace {
const Color kColors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
// One picture of this size is as much as the window uploads ahead in a frame.
constexpr int kSide = 1024;

// The colour drawn at a screen point (from the lower-left corner).
Color At(const PixelImage& frame, Vector2 screen) {
  return frame.At(static_cast<int>(screen.x), frame.height - 1 - static_cast<int>(screen.y));
}

class BackgroundLoadTest : public ::testing::Test {
 protected:
  void TearDown() override {
    OpenGate();
    Resources::SetPrefabLoader(nullptr);
  }
  // Lets the loader go on.
  void OpenGate() {
    if (!opened) gate.set_value();
    opened = true;
  }

  Image* Picture(const std::shared_ptr<Texture>& texture, Vector2 center) {
    Image* image = UiTree::ImageRect("Picture", canvas->transform(), center, {200, 200});
    image->SetSprite(Sprite::Create("picture", texture, Rect(0, 0, kSide, kSide)));
    return image;
  }

  // What the loader uses outlives the engine, whose shutdown waits for a load still running.
  std::vector<std::filesystem::path> files;
  std::promise<void> gate;
  std::shared_future<void> open = gate.get_future().share();
  bool opened = false;
  std::mutex made;
  std::vector<std::shared_ptr<Texture>> textures;

  SdlEngine engine{SdlEngine::Offscreen()};
  Canvas* canvas = UiTree::RootCanvas();
};
}  // namespace

TEST_F(BackgroundLoadTest, PicturesAreDecodedOffTheFrameAndUploadedOneFrameAtATime) {
  const auto folder = TestPaths::FreshDir("pictures");
  for (const Color& color : kColors) {
    PixelImage picture{kSide, kSide, {}};
    for (int i = 0; i < kSide * kSide; ++i) {
      for (float channel : {color.r, color.g, color.b, 1.f}) {
        picture.rgba.push_back(static_cast<uint8_t>(channel * 255));
      }
    }
    files.push_back(folder / ("picture" + std::to_string(files.size()) + ".png"));
    ASSERT_TRUE(picture.SavePng(files.back()));
  }
  Resources::SetPrefabLoader([this](const std::string& path) -> std::optional<Prefab> {
    open.wait();
    Prefab prefab{path, [](Transform* parent) { return GameObject::Create("copy", parent); }};
    for (const auto& file : files) {
      auto texture = std::make_shared<Texture>();
      texture->path = file.string();
      texture->width = texture->height = kSide;
      prefab.textures.push_back(texture);
    }
    std::lock_guard lock(made);
    textures = prefab.textures;
    return prefab;
  });

  ResourceRequest<Prefab> request = Resources::LoadPrefabAsync("Pictures");
  engine.Step(3);
  EXPECT_FALSE(request.isDone()) << "the window's frames go on while the load works";
  OpenGate();
  // A bound for a broken load only: a working one is done within a few frames.
  for (int frame = 0; frame < 100000 && !request.isDone(); ++frame) engine.Step();
  ASSERT_TRUE(request.isDone());
  std::lock_guard lock(made);
  ASSERT_EQ(textures.size(), 3u);

  // Decoded on the worker: from here on the files are not read again.
  for (const auto& file : files) std::filesystem::remove(file);
  // The frame that took the load uploaded one picture, the next frames the rest.
  auto waiting = [&] {
    return std::count_if(textures.begin(), textures.end(),
                         [](const auto& texture) { return texture->decoded != nullptr; });
  };
  EXPECT_EQ(waiting(), 2);
  engine.Step();
  EXPECT_EQ(waiting(), 1);
  engine.Step();
  EXPECT_EQ(waiting(), 0) << "an uploaded picture's decoded copy is let go";

  for (size_t i = 0; i < textures.size(); ++i) {
    Picture(textures[i], {-300.f + 300 * static_cast<float>(i), 0});
  }
  const PixelImage& frame = engine.Capture();
  for (size_t i = 0; i < textures.size(); ++i) {
    const Color drawn = At(frame, {240.f + 300 * static_cast<float>(i), 960});
    EXPECT_NEAR(drawn.r, kColors[i].r, 0.03f) << "picture " << i;
    EXPECT_NEAR(drawn.g, kColors[i].g, 0.03f) << "picture " << i;
    EXPECT_NEAR(drawn.b, kColors[i].b, 0.03f) << "picture " << i;
  }
  for (const auto& entry : Debug::Captured())
    EXPECT_NE(entry.type, LogType::Error) << entry.message;
}
