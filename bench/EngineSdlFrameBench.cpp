// Drawing a level's screen with the SDL backend at the game's full 1080x1920, offscreen: frames
// per second, and the time from nothing to the first frame's pixels. The software renderer needs
// no display; the hidden window uses the display's renderer (OpenGL) when there is one.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "BenchWindow.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Configuration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/res/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace {
using Output = SdlBackend::Options::Output;
namespace fs = std::filesystem;

RectTransform* Rect(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
  auto* rect =
      static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

Image* Picture(Transform* parent, const std::string& file, Vector2 position, Vector2 size) {
  auto texture = std::make_shared<Texture>();
  texture->path = file;
  texture->width = static_cast<int>(size.x);
  texture->height = static_cast<int>(size.y);
  Image* image = Rect("Picture", parent, position, size)->gameObject()->AddComponent<Image>();
  image->SetSprite(Sprite::Create("picture", texture, ::Rect(0, 0, size.x, size.y)));
  return image;
}

Image* Ui(Transform* parent, const SpriteAtlas* atlas, const std::string& sprite, Vector2 position,
          Vector2 size, Image::Type type = Image::Type::Simple) {
  Image* image = Rect(sprite, parent, position, size)->gameObject()->AddComponent<Image>();
  if (atlas) image->SetSprite(atlas->GetSprite(sprite));
  image->type = type;
  return image;
}

void Label(Transform* parent, const std::string& text, Vector2 position, Vector2 size,
           float fontSize) {
  Text* label = Rect("Label", parent, position, size)->gameObject()->AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->SetResizeTextForBestFit(true);
  label->SetResizeTextMaxSize(fontSize);
}

// Level 1's two pictures with their changed patches, and the level's interface around them.
void BuildLevelScreen() {
  const fs::path levels = fs::path(QUILLANE_GENERATED_DIR) / "Resources" / "Levels";
  const auto atlas = SpriteAtlas::Load("Atlases/UI");
  GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>();
  Transform* canvas = root->transform();
  Ui(canvas, nullptr, "background", {0, 0}, {1080, 1920})->color = {0.96f, 0.92f, 0.85f, 1};
  const auto level = Resources::LoadJson("Levels/Level 0001");
  const fs::path folder = levels / "Level 0001";
  // The upper picture with the patches of its side, then the lower one with its own.
  const std::pair<float, const char*> halves[] = {{455.f, "upTriggers"}, {-375.f, "downTriggers"}};
  for (const auto& [y, side] : halves) {
    Image* picture = Picture(canvas, (folder / "picture.png").string(), {0, y}, {1080, 810});
    if (!level || !level->contains(side)) continue;
    for (const auto& trigger : (*level)[side]) {
      if (!trigger.contains("patch")) continue;
      const auto& r = trigger["patch"]["rect"];
      const Vector2 size{r["width"].get<float>(), r["height"].get<float>()};
      // Patches are placed from the picture's top-left corner.
      const Vector2 at{r["x"].get<float>() + size.x / 2 - 540,
                       405 - r["y"].get<float>() - size.y / 2};
      Picture(picture->transform(), (folder / trigger["patch"]["file"].get<std::string>()).string(),
              at, size);
    }
  }
  Image* bar = Ui(canvas, atlas.get(), "top_bar", {0, 900}, {1080, 200}, Image::Type::Sliced);
  for (int i = 0; i < 3; ++i)
    Ui(bar->transform(), atlas.get(), "heart_full", {-430 + 100.f * i, 0}, {96, 88});
  Label(bar->transform(), "Level 1", {0, 0}, {500, 100}, 64);
  for (int i = 0; i < 7; ++i) {
    Ui(canvas, atlas.get(), i < 3 ? "checkmark_on" : "checkmark_off",
       {-330 + 110.f * i, 820 - 1700}, {84, 84});
  }
  Ui(canvas, atlas.get(), "hint_button", {400, -850}, {212, 224});
  auto* sparks =
      Rect("Sparks", canvas, {0, 0}, {10, 10})->gameObject()->AddComponent<ParticleSystem>();
  sparks->main.startSize = {10, 30};
  sparks->emission.rateOverTime = 60;
  sparks->main.startLifetime = 2;
  sparks->main.startSpeed = {100, 300};
}

std::unique_ptr<SdlBackend> Open(Output output, benchmark::State& state) {
  SdlBackend::Options options;
  options.output = output;
  options.fixedFrameDelta = 1.0 / 60.0;
  options.audio = false;
  options.openUrls = false;
  return OpenBenchWindow(options, state);
}

void Prepare() {
  Configuration::Set({{"dataFolder", (fs::temp_directory_path() / "quillane-bench-sdl").string()}});
  Resources::SetRoots({fs::path(QUILLANE_ASSETS_DIR) / "Resources",
                       fs::path(QUILLANE_GENERATED_DIR) / "Resources"});
}

void BM_LevelFrame(benchmark::State& state, Output output) {
  Prepare();
  auto backend = Open(output, state);
  if (!backend) return;
  SdlBackend& sdl = *backend;
  Engine::Start(std::move(backend));
  BuildLevelScreen();
  for (int i = 0; i < 30; ++i) Engine::Step();  // textures uploaded, text rendered, sparks flying
  for (auto _ : state) Engine::Step();
  // The last frame's pixels are read back, so the renderer has finished every frame it was sent.
  sdl.CaptureNextFrame();
  Engine::Step();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.SetLabel(sdl.rendererName() + " " + std::to_string(sdl.outputWidth()) + "x" +
                 std::to_string(sdl.outputHeight()));
  Engine::Shutdown();
}
BENCHMARK_CAPTURE(BM_LevelFrame, software, Output::Software)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_LevelFrame, hidden_window, Output::HiddenWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// From no backend to the first frame's pixels in memory: SDL, fonts, atlas and pictures loaded,
// the screen built and drawn once.
void BM_TimeToFirstFrame(benchmark::State& state, Output output) {
  Prepare();
  for (auto _ : state) {
    auto backend = Open(output, state);
    if (!backend) return;
    SdlBackend& sdl = *backend;
    Engine::Start(std::move(backend));
    BuildLevelScreen();
    sdl.CaptureNextFrame();
    Engine::Step();
    benchmark::DoNotOptimize(sdl.lastFrame().rgba.data());
    Engine::Shutdown();
  }
}
BENCHMARK_CAPTURE(BM_TimeToFirstFrame, software, Output::Software)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_TimeToFirstFrame, hidden_window, Output::HiddenWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
}  // namespace
