/*
 * Starts and stops the engine around process-wide state, which is reset on both sides so that one
 * test's settings do not reach the next.
 */
#include "support/SdlEngine.h"

#include <nlohmann/json.hpp>

#include "engine/core/Configuration.h"
#include "engine/device/Application.h"
#include "engine/res/Resources.h"
#include "engine/ui/Screen.h"

SdlEngine::SdlEngine(const SdlBackend::Options& options, std::vector<std::filesystem::path> roots) {
  Debug::ClearCaptured();
  Configuration::Clear();
  Configuration::Set({{"dataFolder", TestPaths::FreshDir("data").string()}});
  Resources::SetRoots(std::move(roots));
  Application::Reset();
  Screen::Reset();
  auto backend = std::make_unique<SdlBackend>(options);
  // Taken before the move, which leaves the unique_ptr empty.
  backend_ = backend.get();
  Engine::Start(std::move(backend));
}

SdlEngine::~SdlEngine() {
  Engine::Shutdown();
  Configuration::Clear();
  Application::Reset();
  Screen::Reset();
}
