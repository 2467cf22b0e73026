// What a level costs: reading and checking its file into a template, building a copy of the
// template in the game window, decoding its pictures as the window's renderer does, and one frame
// of play with the level on screen.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/harness/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/GameController.h"
#include "game/gameplay/file/LevelFile.h"
#include "game/persistence/DBManager.h"
#include "game/persistence/UserDBManager.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LevelTemplate.h"

namespace {
namespace fs = std::filesystem;

// Level 15: the largest, with 15 pairs.
constexpr int kLevelId = 15;

fs::path LevelJson() {
  return fs::path(QUILLANE_GENERATED_DIR) / "Resources" / "Levels" /
         (levelfile::LevelKey(kLevelId) + ".json");
}

// Empties the label's data folder before handing it over, so a run starts without what an earlier
// one saved. Call it before the Harness is built, and give each benchmark its own label, since an
// equal label means the same folder.
Harness::Options Options(const std::string& label) {
  Harness::Options options;
  options.dataFolder = fs::temp_directory_path() / ("quillane-bench-" + label);
  fs::remove_all(options.dataFolder);
  options.resourceRoots = {fs::path(QUILLANE_ASSETS_DIR) / "Resources",
                           fs::path(QUILLANE_GENERATED_DIR) / "Resources"};
  return options;
}

// RGBA pixels of a PNG, as the renderer uploads them.
std::vector<uint8_t> Decode(const fs::path& file) {
  // libpng's simplified reader needs the struct zeroed and its version set before the first call.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return {};
  // The first call fills in the file's own format. Replacing it with RGBA before the buffer is
  // sized makes libpng convert to four bytes a pixel, so a 100 by 50 picture takes 20000 bytes.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows. Background and colour map may be null because
  // RGBA keeps its alpha and is not palette based.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
  return pixels;
}

void BM_LevelFileToTemplate(benchmark::State& state) {
  Harness harness(Options("template"));
  for (auto _ : state) benchmark::DoNotOptimize(LevelTemplate::Load(LevelJson(), kLevelId));
}
BENCHMARK(BM_LevelFileToTemplate)->Unit(benchmark::kMicrosecond);

void BM_LevelTemplateCopy(benchmark::State& state) {
  Harness harness(Options("copy"));
  GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  // This benchmark steps no frames, so the canvas is synced by hand before copies go under it.
  Canvas::SyncRootCanvases();
  const auto levelTemplate = LevelTemplate::Load(LevelJson(), kLevelId);
  if (!levelTemplate) {
    state.SkipWithError("no level template");
    return;
  }
  // Each copy is destroyed at once, so copies don't pile up under the canvas; the measured time
  // therefore covers building and destroying.
  for (auto _ : state) DestroyImmediate(Instantiate(*levelTemplate, canvas->transform()));
}
BENCHMARK(BM_LevelTemplateCopy)->Unit(benchmark::kMicrosecond);

void BM_LevelPictureDecode(benchmark::State& state) {
  const auto level = levelfile::LevelFile::Load(LevelJson()).level;
  if (!level) {
    state.SkipWithError("no level file");
    return;
  }
  // The list is made before timing starts: the main picture, then the patches of both sides.
  // Triggers without a patch add nothing.
  std::vector<fs::path> files = {levelfile::AssetFolder(LevelJson()) / level->picture};
  for (const auto* side : {&level->upTriggers, &level->downTriggers}) {
    for (const auto& trigger : *side) {
      if (trigger.patch) files.push_back(levelfile::AssetFolder(LevelJson()) / trigger.patch->file);
    }
  }
  int64_t bytes = 0;
  for (auto _ : state) {
    for (const auto& file : files) {
      const auto pixels = Decode(file);
      // Counts decoded RGBA bytes, not the size of the PNG files, so the reported rate is pixel
      // output. A picture that fails to decode adds 0.
      bytes += static_cast<int64_t>(pixels.size());
      benchmark::DoNotOptimize(pixels.data());
    }
  }
  state.SetBytesProcessed(bytes);
  state.counters["pictures"] = static_cast<double>(files.size());
}
BENCHMARK(BM_LevelPictureDecode)->Unit(benchmark::kMillisecond);

void BM_FrameOfPlay(benchmark::State& state) {
  Harness harness(Options("frame"));
  struct DatabaseHost : Component {};
  DBManager::Init(GameObject::Create("DB")->AddComponent<DatabaseHost>());
  harness.StepUntil([] { return UserDBManager::WasInited(); }, 30);
  // The position is set after the database is up, since it lives in the user's record, and before
  // the scene is built, so that level 15 is the one played.
  UserDBManager::user->Current().currentLevel = SafeInt(15);
  LevelTemplate::Register();
  GameScene::Build();
  if (!harness.StepUntil([] { return GameController::Instance()->Level() != nullptr; }, 30)) {
    state.SkipWithError("no level in play");
    return;
  }
  // Thirty more frames pass untimed, keeping the first ones after the level's arrival out of the
  // measurement.
  harness.Step(30);
  for (auto _ : state) harness.Step();
}
BENCHMARK(BM_FrameOfPlay)->Unit(benchmark::kMicrosecond);
}  // namespace
