#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/Autoplay.h"
#include "app/WindowPlay.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Configuration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "game/foundation/GameSettings.h"

namespace {
struct Arguments {
  bool headless = false;
  int frames = 600;
  // In the window: frames are counted only when --frames is given; --screenshot saves the last.
  bool framesGiven = false;
  std::string screenshot;
  // With --headless: levels for the autoplay bot to play; 0 runs the plain headless loop.
  int levels = 0;
  std::string config;
};

Arguments Parse(int argc, char** argv) {
  Arguments args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--headless") {
      args.headless = true;
    } else if (a == "--frames" && i + 1 < argc) {
      args.frames = std::atoi(argv[++i]);
      args.framesGiven = true;
    } else if (a == "--screenshot" && i + 1 < argc) {
      args.screenshot = argv[++i];
    } else if (a == "--levels" && i + 1 < argc) {
      args.levels = std::atoi(argv[++i]);
    } else if (a == "--config" && i + 1 < argc) {
      args.config = argv[++i];
    } else {
      std::fprintf(stderr, "unknown argument: %s\n", a.c_str());
    }
  }
  return args;
}
}  // namespace

int main(int argc, char** argv) {
  const Arguments args = Parse(argc, argv);
  Configuration::Load(args.config.empty() ? std::filesystem::path("quillane.json")
                                          : std::filesystem::path(args.config));
  Resources::SetRoots({std::filesystem::path(QUILLANE_ASSETS_DIR) / "Resources",
                       std::filesystem::path(QUILLANE_GENERATED_DIR) / "Resources"});
  std::filesystem::create_directories(Application::persistentDataPath());
  // Until packs are served, they are read from the generated content.
  if (!Configuration::Find("content.packsFolder")) {
    Configuration::Set(
        {{"content",
          {{"packsFolder", (std::filesystem::path(QUILLANE_GENERATED_DIR) / "packs").string()}}}});
  }

  if (!args.headless) return PlayInWindow(args.framesGiven ? args.frames : 0, args.screenshot);

  auto backend = std::make_unique<HeadlessBackend>(1.0 / 60.0);
  HeadlessBackend& headless = *backend;
  Engine::Start(std::move(backend));
  if (args.levels > 0) {
    const int result = Autoplay(headless).Play(args.levels);
    Engine::Shutdown();
    return result;
  }
  auto settings = GameSettings::Instance();
  for (int i = 0; i < args.frames; ++i) Engine::Step();
  std::printf("Quillane ran %d frames headless (%.1f s of game time).\n", args.frames, Time::time);
  if (settings) {
    std::printf("Settings: %zu levels in the level order, %d lives, %d starting hints.\n",
                settings->levelsOrder.size(), settings->gameParametres.lifeCount,
                settings->gameParametres.startHints);
  } else {
    std::printf("The settings asset could not be loaded; see the log above.\n");
  }
  std::printf("Data folder: %s\n", Application::persistentDataPath().c_str());
  Engine::Shutdown();
  return settings ? 0 : 1;
}
