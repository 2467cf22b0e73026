#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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

  Engine::Start(std::make_unique<HeadlessBackend>(1.0 / 60.0));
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
