#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/GameStart.h"
#include "app/WindowPlay.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Configuration.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Application.h"
#include "engine/res/Resources.h"
#include "engine/time/Time.h"
#include "game/persistence/UserDBManager.h"

namespace {
struct Arguments {
  bool headless = false;
  int frames = 600;
  // In the window: frames are counted only when --frames is given; --screenshot saves the last.
  bool framesGiven = false;
  std::string screenshot;
  // With --headless: levels for the autoplay bot to play; 0 runs the start-up into the game scene.
  int levels = 0;
  // Read in order, each over the ones before; quillane.json in the working folder when none.
  std::vector<std::string> configs;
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
      args.configs.push_back(argv[++i]);
    } else {
      std::fprintf(stderr, "unknown argument: %s\n", a.c_str());
    }
  }
  return args;
}
}  // namespace

int main(int argc, char** argv) {
  const Arguments args = Parse(argc, argv);
  // quillane.json in the working folder may be absent; a file named on the command line must be
  // there.
  if (args.configs.empty()) Configuration::Load("quillane.json", false);
  for (const std::string& config : args.configs) Configuration::Load(config, true);
  Resources::SetRoots({std::filesystem::path(QUILLANE_ASSETS_DIR) / "Resources",
                       std::filesystem::path(QUILLANE_GENERATED_DIR) / "Resources"});
  // A folder that cannot be made is said by the player's database, which then plays from memory.
  std::error_code noFolder;
  std::filesystem::create_directories(Application::persistentDataPath(), noFolder);

  if (!args.headless) return PlayInWindow(args.framesGiven ? args.frames : 0, args.screenshot);

  auto backend = std::make_unique<HeadlessBackend>(1.0 / 60.0);
  HeadlessBackend& headless = *backend;
  Engine::Start(std::move(backend));
  if (args.levels > 0) {
    const int result = Autoplay(headless).Play(args.levels);
    Engine::Shutdown();
    return result;
  }
  // The bot accepts the consent screens of a first start, as a player would.
  const int frames = Autoplay(headless).StartUp(args.frames);
  if (frames >= 0) {
    std::printf(
        "Quillane started headless: the game scene was active after %d frames (%.2f s of "
        "game time).\n",
        frames, Time::time);
  } else {
    std::printf(
        "Quillane did not reach the game scene within %d frames; the active scene is "
        "\"%s\". See the log above.\n",
        frames, SceneManager::GetActiveScene().name().c_str());
  }
  std::printf("Player data: %s (%s/%s).\n", UserDBManager::WasInited() ? "ready" : "not ready",
              Application::persistentDataPath().c_str(), UserDBManager::UserDBFilename);
  const bool reached = GameSceneActive();
  Engine::Shutdown();
  return reached ? 0 : 1;
}
