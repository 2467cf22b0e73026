#include "engine/harness/Harness.h"

#include "engine/core/Configuration.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/res/Resources.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"

Harness::Harness(Options options) : options_(std::move(options)) {
  Debug::ClearCaptured();
  Debug::SetEcho(options_.echoLog);
  Configuration::Clear();
  nlohmann::json config = options_.configuration;
  config["dataFolder"] = options_.dataFolder.string();
  Configuration::Set(config);
  std::filesystem::create_directories(options_.dataFolder);
  Resources::SetRoots(options_.resourceRoots);
  Application::Reset();
  SystemInfo::Reset();
  PlayerPrefs::Unload();
  // A fixed moment keeps dates in saved data and logs the same on every run.
  Clock::SetFixedUtc(DateTime(2026, 3, 14, 12, 0, 0, DateTimeKind::Utc));
  Clock::SetLocalOffsetMinutes(0);
  auto backend = std::make_unique<HeadlessBackend>(options_.frameDelta);
  backend_ = backend.get();
  Engine::Start(std::move(backend));
}

Harness::~Harness() {
  Engine::Shutdown();
  Clock::UseSystemClock();
  Configuration::Clear();
  Application::Reset();
  SystemInfo::Reset();
  Debug::SetEcho(true);
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    Clock::Advance(backend_->FrameDelta());
    Engine::Step();
  }
}

void Harness::StepSeconds(double seconds) {
  const double start = Time::UnscaledTimeAsDouble();
  // A little slack so that float frame steps summing to the target still count as reaching it.
  while (Time::UnscaledTimeAsDouble() - start < seconds - 1e-9) Step();
}

bool Harness::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    Step();
  }
  return predicate();
}

void Harness::SetFrameDelta(double seconds) { backend_->SetFrameDelta(seconds); }
void Harness::Pause() { Engine::SetPaused(true); }
void Harness::Resume() { Engine::SetPaused(false); }
